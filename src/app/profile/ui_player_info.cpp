/*
 * Shows the player's name, id, VIP level, month card, experience and certification. OnStart asks
 * the hall server for the month card and hides the window; OnMonthCardInfo shows it again and
 * fills it. Only the card's end comes from that answer, the rest is read from UserData.
 */
#include "app/profile/ui_player_info.h"

#include <fmt/core.h>

#include "app/account/user_data.h"
#include "app/dialogs/ask.h"
#include "app/profile/profile_rules.h"
#include "base/clock.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/head_tool.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

// From this level on there is no next level to show.
constexpr int kTopLevel = 30;

}  // namespace

DEFINE_COMPONENT(UIPlayerInfo, UIPopUp, playerName_txt, playerID, vipTime, nowLevel, nextLevel, playerExp, playerGrade,
                 playerHead_Img, playerVip, certification_Img, OpenChangeName)

void UIPlayerInfo::OnCreate() {
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_MonthCard_Server_Response, &UIPlayerInfo::OnMonthCardInfo);
    // The rename dialog is opened from this window, so the name has to follow a change while the
    // window is up.
    UserData::Instance().OnNameChange.Add(this, &UIPlayerInfo::ShowName);
}

void UIPlayerInfo::OnStart() {
    AskHall(this, kShortWait, MDM_GP_CUSTOM, SUB_GP_MonthCard_Client_Request);
    SetActive(false);
}

void UIPlayerInfo::OnClose() {
    AudioMgr::PlayClose();
    UIHallPopUp::OnClose();
}

void UIPlayerInfo::OnMonthCardInfo(const CMD_GP_MonthCard_AllMessage& card) {
    const UserData& user = UserData::Instance();
    const int64_t now = Clock::Current().UnixSeconds();
    SetActive(true);
    ShowName();
    playerID->SetNumber(user.GlobalUserData.dwGameID);
    playerVip->SetSprite(SpriteMgr::Find(fmt::format("{}PlayerInfo/v_{}", UIResoucePath::HallUI, user.VipLevel())));
    // A card that has already ended counts as zero seconds: with now at 1000 and an end at 900,
    // the larger is 1000 and the difference 0, which reads "无".
    vipTime->SetText(MonthCardTimeText(std::max(card.n_TimeDataline, now) - now));
    ShowLevel();
    HeadTool::Show(playerHead_Img, user.GlobalUserData.szFaceUrl);
    certification_Img->SetActive(user.CustomUserData.bBindingId != 0);
}

void UIPlayerInfo::ShowName() {
    playerName_txt->SetText(UserData::Instance().GlobalUserData.szNickName);
}

void UIPlayerInfo::ShowLevel() {
    const CustomUserDataInfo& custom = UserData::Instance().CustomUserData;
    // At level 12 with 300 of 1000 experience this shows "Lv:12", "Lv:13" and "300/1000". At level
    // 30 both labels read "Lv:30", 500 experience reads "500/500", and the bar is simply full.
    const bool atTop = custom.nUserLevel >= kTopLevel;
    nowLevel->SetText(fmt::format("Lv:{}", custom.nUserLevel));
    nextLevel->SetText(fmt::format("Lv:{}", custom.nUserLevel + (atTop ? 0 : 1)));
    playerExp->SetText(fmt::format("{}/{}", custom.llFishExp, atTop ? custom.llFishExp : custom.llExperienceDown));
    if (atTop) return playerGrade->SetProgress(1, 1);
    playerGrade->SetProgress(static_cast<double>(custom.llFishExp), static_cast<double>(custom.llExperienceDown));
}

void UIPlayerInfo::OpenChangeName() {
    WindowMgr::CreateUIByName(UIResoucePath::UIChangeName);
}

}  // namespace tidehall
