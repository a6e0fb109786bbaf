/*
 * Runs the sign-in window on a state cached in CommerceCache, which outlives the window. A fresh
 * cache is drawn at once; otherwise the content stays hidden until the server answers. Signing and
 * opening a box both go to the server, and their success handlers adjust the cache, show the award
 * and ask for the whole state again, which brings control back to ShowState. Days and boxes count
 * from 0 here and are shifted by one when sent or received.
 */
#include "hall/commerce/sign_in/ui_check_panel.h"

#include <fmt/core.h>

#include "app/account/user_data.h"
#include "app/dialogs/ask.h"
#include "base/checked.h"
#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/award/ui_show_award_window.h"
#include "hall/commerce/common/after_frames.h"
#include "hall/commerce/common/commerce_cache.h"
#include "hall/commerce/sign_in/ui_check_item.h"

namespace tidehall {
namespace {

// The pause between a successful sign and the new request for the state.
constexpr int kFramesBeforeRefresh = 30;
constexpr uint8_t kSignToday = 1;
constexpr uint8_t kSignMissedDay = 2;
constexpr const char* kBoxTitle = "签到信息";

NetDataCache<CMD_GP_S_AllSignInfo>& Cache() {
    return CommerceCache::Instance().signIn;
}

void SendSign(int day, bool makeUp) {
    const UserData& user = UserData::Instance();
    // The request repeats the reward as the config row has it, without the multiple, and sends the
    // VIP level beside it. Day 2 goes out as 3.
    const SignConfigItem row = user.GetSignConfig(day);
    SendToHall(MDM_GP_CUSTOM, SUB_GP_REQUESTSIGN,
               CMD_GP_C_Sign{.cbSignType = makeUp ? kSignMissedDay : kSignToday,
                             .cbDays = static_cast<uint8_t>(day + 1),
                             .dwConsumeGoldCnt = makeUp ? kMakeUpGold : 0,
                             .cbSrewardType = static_cast<uint8_t>(row.RewardType),
                             .dwRewardCnt = static_cast<uint32_t>(row.RewardCnt),
                             .cbVipLeve = static_cast<uint8_t>(user.VipLevel())});
}

}  // namespace

DEFINE_COMPONENT(UICheckPanel, UIBase, m_childs, m_checkItems, m_awardBox, m_checkProSlider, m_awardInfo,
                 m_awardInfoPos, m_goldCount, m_diamondCount, OnRequestCheck, OnClickContinOusBox, OnAwardInfoClick,
                 OnClickLookVIPBtn, OnBack)

void UICheckPanel::OnCreate() {
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_ALLSIGNINFORESULT, &UICheckPanel::OnRequestAllSignInfo);
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_SIGNSUCCESS, &UICheckPanel::OnGetCheckAwardOK);
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_SIGNFAIL, &UICheckPanel::OnGetCheckAwardNO);
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_SIGNAWARD, &UICheckPanel::OnGetBoxAward);
    // The listeners above are set in either case, since signing and box answers come later even
    // when no state has to be asked for.
    if (!Cache().NeedFresh(Time::Now())) return ShowState();
    m_childs->SetActive(false);
    RequestAllSignInfo();
}

void UICheckPanel::RequestAllSignInfo() {
    const auto ask = [] { SendToHall(MDM_GP_CUSTOM, SUB_GP_REQUESTALLSIGNINFO, CMD_GP_C_AllSignInfo{}, Hint::No); };
    // Each try sends the request anew; giving up closes the window, which may have nothing to show
    // yet.
    AskWithRetry(kLongWait, {this, ask}, {this, &UIBase::Close});
}

void UICheckPanel::OnRequestAllSignInfo(const CMD_GP_S_AllSignInfo& state) {
    Cache().SetData(state, Time::Now());
    ShowState();
}

void UICheckPanel::ShowState() {
    m_childs->SetActive(true);
    const UserData& user = UserData::Instance();
    for (int day = 0; day < std::ssize(m_checkItems); ++day) {
        const SignConfigItem row = user.GetSignConfig(day);
        // The card names the multiple of the lowest level that earns one, not that of this player.
        m_checkItems[day]->ShowReward(row, user.GetVipDoube(row.VipLeve));
        m_checkItems[day]->ShowState(StateOfDay(Cache().data, day));
    }
    // The bar runs from the first box to the last.
    m_checkProSlider->SetProgress(GetContinsMaxDat(Cache().data) - kBoxDay.front(), kBoxDay.back() - kBoxDay.front());
    UpdateBoxState();
}

void UICheckPanel::UpdateBoxState() {
    for (int box = 0; box < std::ssize(m_awardBox); ++box) {
        const BoxState state = StateOfBox(Cache().data, box);
        // A box not yet reached stays clickable, because a click on it shows its contents.
        m_awardBox[box]->SetInteractable(state != BoxState::Opened);
        m_awardBox[box]->GetComponent<Animator>()->Play(state == BoxState::Ready ? "Shake" : "Normal");
    }
}

void UICheckPanel::OnRequestCheck(int day) {
    // Whatever is not today is treated as a missed day below. This leans on
    // UICheckItem::ShowState, which disables the cards of signed and later days.
    if (StateOfDay(Cache().data, day) == DayState::Today) return SendSign(day, false);
    // Checked against the gold known to this client: 999 is refused, 1000 is enough.
    if (UserData::Instance().GlobalUserData.lUserScore < kMakeUpGold) {
        WindowMgr::ShowMessageBox("金币不够签");
        return;
    }
    WindowMgr::ShowMessageBox(
        fmt::format("是否消耗{}金币进行补签", kMakeUpGold),
        {.title = kBoxTitle, .confirm = {this, [day] { SendSign(day, true); }}, .showCancel = true});
}

void UICheckPanel::OnGetCheckAwardOK(const CMD_GP_S_SignSuccess& success) {
    // Should the window close before it has asked again, the next one must not offer this day once more.
    Cache().Rest();
    // The state is asked for again only after these frames, while the award is shown right away.
    StartRoutine(AfterFrames(kFramesBeforeRefresh, {this, &UICheckPanel::RequestAllSignInfo}));
    UserData& user = UserData::Instance();
    // The answer counts days from 1, so 3 means row 2. The multiple is worked out here with the
    // same rule as in RewardOfDay.
    UIShowAwardWindow::Show(RewardOfDay(user.CustomUserData.SignConfigData, success.cbToday - 1, user.VipLevel()));
    user.UserInfoRequest();
}

void UICheckPanel::OnGetCheckAwardNO(const CMD_GP_S_SignFail& refusal) {
    WindowMgr::ShowMessageBox(refusal.arrc.ToString(), {.key = kBoxTitle});
}

void UICheckPanel::OnClickContinOusBox(int box) {
    // Opened boxes have their button disabled, so in practice it is a Ready box that gets here.
    // Box 2 is asked for as 3.
    if (StateOfBox(Cache().data, box) != BoxState::NotReached) {
        const CMD_GP_S_Award request{.bAwardNum = static_cast<uint8_t>(box + 1)};
        return AskHall(this, kShortWait, MDM_GP_CUSTOM, SUB_GP_REQUESTAWARD, request);
    }
    const BoxContents contents = ContentsOfBox(Cache().data, box);
    m_goldCount->SetNumber(contents.gold);
    m_diamondCount->SetNumber(contents.diamonds);
    // All boxes share one info node, which is moved to the clicked box's place before it is shown.
    m_awardInfo->SetParent(*m_awardInfoPos.at(box));
    m_awardInfo->SetActive(true);
}

void UICheckPanel::OnGetBoxAward(const CMD_GP_S_Award& opened) {
    const int box = opened.bAwardNum - 1;
    // Checked before the number is used as an index: 0 would become -1, and 4 would become 3, one
    // past the last box.
    if (!HasIndex(kBoxDay, box)) return Log::Warning("sign-in: there is no box {}", opened.bAwardNum);
    // Marked in the cache first, so that UpdateBoxState stops the shaking and disables the button
    // now, without waiting for the new state.
    MarkBoxOpened(Cache().data, box);
    UpdateBoxState();
    const BoxContents contents = ContentsOfBox(Cache().data, box);
    UIShowAwardWindow::Show(
        std::vector<GoodsData>{{GoodsType::Gold, contents.gold}, {GoodsType::Diamond, contents.diamonds}});
    RequestAllSignInfo();
    UserData::Instance().UserInfoRequest();
}

void UICheckPanel::OnAwardInfoClick() {
    m_awardInfo->SetActive(false);
}

void UICheckPanel::OnClickLookVIPBtn() {
    WindowMgr::CreateUIByName(UIResoucePath::UIVIPTeQuan);
}

void UICheckPanel::OnBack() {
    UserData& user = UserData::Instance();
    // Sets the flag and tests its old value in one step, so the activity window opens only if the
    // flag was still false.
    if (!std::exchange(user.isLoginNow, true)) WindowMgr::CreateUIByName(UIResoucePath::UIQrnActivity);
    AudioMgr::PlayClose();
    user.RepuestShowRedPoint();
    Close();
}

}  // namespace tidehall
