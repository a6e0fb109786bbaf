/*
 * Runs two rewards side by side. The statistics fetched on start decide whether the collect button
 * works, and a claim updates them on the spot and then fetches them anew. Sharing goes another
 * way: poster, host, a completion request to the hall once the host reports success, and finally
 * the award. The scene's effect is switched off when sharing begins and back on when it fails to
 * start, when the hall answers, or when the window closes.
 */
#include "app/share/ui_share_new.h"

#include "app/boot/game_mgr.h"
#include "app/dialogs/ask.h"
#include "app/feature_hooks.h"
#include "app/hall/ui_scene_back.h"
#include "app/host/zephra_sdk.h"
#include "app/share/sharing.h"
#include "app/share/ui_share_image.h"
#include "base/checked.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

bool ComposePoster(const std::string& path) {
    return UITool::ShareGame(GameMgr::Instance().ShareLink(), path, true);
}

// Passed to Sharing::ListenForResult, so the hall hears of a share only after the host has
// reported it.
void RequestFirendComplete() {
    UINetLoading::StartLoading(kShortWait);
    SendToHall(MDM_GP_CUSTOM, SUB_GP_ShareFriendsComplete_Client_Request);
}

}  // namespace

DEFINE_COMPONENT(UIShareNew, UIBase, get, pepoleCount, getEdCount, getIngCount, n_UpgradeNeedCannonLevel, QRImage,
                 OnClickGet, OnClickShare, SaveQRCodeImage, OnClickClose)

void UIShareNew::OnCreate() {
    Sharing::ShowRefusals(this, "");
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_HallShare_Server_Response, &UIShareNew::OnSharInfo);
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_HallShareComplete_Server_Response, &UIShareNew::OnGetGold);
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_ShareFriendsComplete_Server_Response,
                    &UIShareNew::OnShareFriendsComplete);
}

void UIShareNew::OnStart() {
    RequestSharInfo();
    Sharing::ListenForResult(this, RequestFirendComplete, "shareIamge");
    Sharing::ShowQrCode(*QRImage);
}

void UIShareNew::OnClose() {
    AudioMgr::PlayClose();
    UISceneBack::SetActiveEffect(true);
    UIBase::OnClose();
}

void UIShareNew::RequestSharInfo() {
    AskHall(this, kShortWait, MDM_GP_CUSTOM, SUB_GP_HallShare_Client_Request);
}

void UIShareNew::OnSharInfo(const CMD_GP_HallShare_Message& statistics) {
    // Kept because OnGetGold works out the new totals from the last statistics.
    m_statistics = statistics;
    n_UpgradeNeedCannonLevel->SetNumber(statistics.n_UpgradeNeedCannonLevel);
    pepoleCount->SetNumber(statistics.n_ShareTotalPeopleNumber);
    getEdCount->SetNumber(statistics.ll_GetSuccessGoldNumber);
    getIngCount->SetNumber(statistics.ll_GetAbleGoldNumber);
    // Both conditions are needed: a set flag with 0 gold still leaves the button off.
    get->SetInteractable(statistics.b_isAbleAccept != 0 && statistics.ll_GetAbleGoldNumber != 0);
}

void UIShareNew::OnGetGold(const CMD_GP_HallShareComplete_Message& claim) {
    FeatureHooks::Instance().ShowAward({{GoodsType::HuaFei, claim.ll_GetGoldNumber}});
    // Moves the claimable gold to the received total without waiting for the server: 300 received
    // and 200 claimable become 500 and 0, which also turns the button off. The request that
    // follows replaces these figures with the server's own.
    CMD_GP_HallShare_Message claimed = m_statistics;
    claimed.ll_GetSuccessGoldNumber = AddMoney(claimed.ll_GetSuccessGoldNumber, claimed.ll_GetAbleGoldNumber);
    claimed.ll_GetAbleGoldNumber = 0;
    OnSharInfo(claimed);
    RequestSharInfo();
}

void UIShareNew::OnShareFriendsComplete(const CMD_GP_CommonOperateComplete_Message& result) {
    // Comes before the test, so that a refused or empty reward also brings the effect back.
    UISceneBack::SetActiveEffect(true);
    if (result.b_IsAcceptSuccess != 1 || result.ll_GetGoldNumber == 0) return;
    // The amount is copied, since the award is shown on confirmation, when `result` may be gone.
    const auto showAward = [gold = result.ll_GetGoldNumber] {
        FeatureHooks::Instance().ShowAward({{GoodsType::Gold, gold}});
    };
    WindowMgr::ShowMessageBox("分享成功", {.confirm = {this, showAward}});
}

void UIShareNew::OnClickGet() {
    AudioMgr::PlayClick();
    SendToHall(MDM_GP_CUSTOM, SUB_GP_HallShareComplete_Client_Request);
}

void UIShareNew::OnClickShare() {
    UISceneBack::SetActiveEffect(false);
    AudioMgr::PlayClick();
    // When no poster went to the host, no share result will follow to bring the effect back, so it
    // is done here.
    if (!Sharing::SharePoster(ComposePoster)) UISceneBack::SetActiveEffect(true);
}

void UIShareNew::SaveQRCodeImage() {
    AudioMgr::PlayClick();
    // Draws the same poster as sharing does, but into the host's camera folder. Only success needs
    // a message here, as MakePoster reports failures.
    if (Sharing::MakePoster(Sharing::PosterPath(ZEPHRASDK::Instance().getShareIamgeCameraPath()), ComposePoster)) {
        WindowMgr::ShowMessageBox("成功保存二维码到相册", {.key = "shareIamgeToCamera"});
    }
}

void UIShareNew::OnClickClose() {
    Close();
    // Stands here and not in OnClose, so the activity window follows only a close by this button.
    if (GameMgr::Instance().UIQrnActivityIsBeClick) WindowMgr::CreateUIByName(UIResoucePath::UIQrnActivity);
}

}  // namespace tidehall
