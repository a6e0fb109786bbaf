/*
 * Carries a boss catch from a badge to a card that can be shared for a reward. The badge keeps the
 * catch only to pass it on when the card is opened. On the card a reported share swaps the share
 * button for the receive button, whose click sends the claim, and an accepted answer from the hall
 * shows the gold and closes the card.
 */
#include "app/share/boss_share.h"

#include "app/account/user_data.h"
#include "app/boot/game_mgr.h"
#include "app/dialogs/ask.h"
#include "app/feature_hooks.h"
#include "app/share/sharing.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/head_tool.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

// Any other kind keeps the template's picture.
void ShowBoss(Image& image, FishType type) {
    if (type == FishType::QIE) image.Load("Share/qie");
    if (type == FishType::LIKUI) image.Load("Share/likui");
    if (type == FishType::NAJIANVWANG) image.Load("Share/najianvwang");
}

}  // namespace

DEFINE_COMPONENT(UIshareQiE, UIBase, fishType, textMoney, OpenCard)
DEFINE_COMPONENT(UIShareWithFriendsQiE, UIBase, imageTran, fishType, head, QRImage, textMoney, textBei, playerName,
                 shareButten, receiveButten, OnClickShare, OnClickReceive)

void UIshareQiE::Init(const BossCatch& caught) {
    m_catch = caught;
    textMoney->SetNumber(caught.money);
    ShowBoss(*fishType, caught.type);
}

void UIshareQiE::OpenCard() {
    // The badge closes even when the card could not be created.
    if (const auto card = WindowMgr::CreateUIByName<UIShareWithFriendsQiE>("UIShareWithFriendsQiE"))
        card->Init(m_catch);
    Close();
}

void UIShareWithFriendsQiE::OnCreate() {
    Sharing::ShowRefusals(this, "今日已经分享");
    // Keeps the name current if it changes while the card is open; OnStart fills in the first one.
    UserData::Instance().OnNameChange.Add(this, [this](const std::string& name) { playerName->SetText(name); });
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_ShareFriendsComplete_Server_Response,
           &UIShareWithFriendsQiE::OnShareFriendsComplete);
}

void UIShareWithFriendsQiE::Init(const BossCatch& caught) {
    textMoney->SetNumber(caught.money);
    textBei->SetNumber(caught.ratio);
    ShowBoss(*fishType, caught.type);
}

void UIShareWithFriendsQiE::OnStart() {
    const UserData& user = UserData::Instance();
    playerName->SetText(user.wxNickName);
    HeadTool::Show(head, user.GlobalUserData.szFaceUrl);
    Sharing::ShowQrCode(*QRImage);
    Sharing::ListenForResult(
        this, [this] { OnShared(); }, "gameShareIamge");
}

void UIShareWithFriendsQiE::OnClickShare() {
    // The link may have arrived since the card opened.
    Sharing::ShowQrCode(*QRImage);
    Sharing::SharePoster([this](const std::string& path) { return GameMgr::Instance().SharePic(*imageTran, path); });
}

void UIShareWithFriendsQiE::OnShared() {
    // Runs on the host's report and not on the click, so any result that Sharing::ListenForResult
    // shows in a box leaves the share button in place.
    shareButten->SetActive(false);
    receiveButten->SetActive(true);
}

void UIShareWithFriendsQiE::OnClickReceive() {
    static constexpr uint8_t kBody[]{0};
    SendToHall(MDM_GP_CUSTOM, SUB_GP_ShareFriendsComplete_Client_Request);
    // The room gets its own message besides the claim to the hall. The card listens only for the
    // hall's answer.
    Send(SocketType_Room, MDM_GF_GAME, SUB_C_SHARE_GAME, ByteView(kBody));
}

void UIShareWithFriendsQiE::OnShareFriendsComplete(const CMD_GP_CommonOperateComplete_Message& result) {
    // Without acceptance the card stays open and the receive button can be clicked again.
    if (result.b_IsAcceptSuccess != 1) return;
    FeatureHooks::Instance().ShowAward({{GoodsType::Gold, result.ll_GetGoldNumber}});
    Close();
}

}  // namespace tidehall
