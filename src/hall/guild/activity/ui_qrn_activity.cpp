/*
 * Keeps the window's tabs and buttons in step with two facts about the account: the state of the
 * reward quest and whether a first purchase was made. The callbacks joined in OnCreate refresh the
 * view when either changes. Claiming only sends a request; the award popup waits for the quest
 * update that reports the payment.
 */
#include "hall/guild/activity/ui_qrn_activity.h"

#include "app/account/hall_request.h"
#include "app/account/user_data.h"
#include "app/boot/game_mgr.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/award/ui_show_award_window.h"

namespace tidehall {
namespace {

constexpr int kRewardQuest = kQID_DummyAwardsOfNewAccount;
constexpr int64_t kRewardGold = 18000;
// This quest passes through "doing" at the moment its reward is paid.
constexpr int kGranted = kQS_Doing;
constexpr int kFirstReport = -1;

}  // namespace

DEFINE_COMPONENT(UIQrnActivity, UIBase, m_activeTogs, m_pages, m_claim_Btn, m_toFrstPay_Btn, OnChangeBtuClick,
                 RequestBoxBtnInfo, GoToShare, GoToFirstPay, GoToMonthCard, OnDismiss)

void UIQrnActivity::OnCreate() {
    UserData::Instance().SetFirstPay.Add(this, &UIQrnActivity::OnCheckFirstPayInfo);
    UserData::Instance().OnQuestStateUpdate.Add(this, &UIQrnActivity::OnQuestStateUpdate);
}

void UIQrnActivity::OnStart() {
    InitActiveity();
}

void UIQrnActivity::OnClose() {
    AudioMgr::PlayClose();
    UIBase::OnClose();
}

void UIQrnActivity::InitActiveity() {
    const UserData& user = UserData::Instance();
    const bool isTaken = user.GetQuestDicState(kRewardQuest) == kQS_Done;
    m_claim_Btn->SetInteractable(!isTaken);

    // Under audit the tabs from Share onwards are hidden, and the early return leaves the selected
    // tab alone.
    if (user.isAudit) {
        const std::vector<Handle<Toggle>> tabs = m_activeTogs->Toggles();
        for (size_t tab = Share; tab < tabs.size(); ++tab) tabs[tab]->SetActive(false);
        return;
    }
    m_activeTogs->Select(isTaken ? Share : Reward);
    // Comes after the selection above, so a bought first purchase leads to Share even while the
    // reward is unclaimed.
    OnCheckFirstPayInfo(user.CustomUserData.bIsFirstPurchase);
}

void UIQrnActivity::OnCheckFirstPayInfo(uint8_t bIsFirstPurchase) {
    const bool isBought = bIsFirstPurchase == 1;
    m_toFrstPay_Btn->SetActive(!isBought);
    // UserData also calls this directly, past the audit branch of InitActiveity, so it must itself
    // avoid selecting the hidden tab.
    if (isBought && !UserData::Instance().isAudit) m_activeTogs->Select(Share);
}

void UIQrnActivity::OnQuestStateUpdate(int id, int oldState, int newState) {
    if (id != kRewardQuest) return;
    InitActiveity();
    // Only a change into kGranted from another reported state pays out on screen. A repeated
    // kGranted, or an old state of -1, refreshes the buttons and stops here, so the popup does not
    // show twice for one grant.
    if (newState != kGranted || oldState == kGranted || oldState == kFirstReport) return;
    UserData::Instance().UserInfoRequest();
    UIShowAwardWindow::Show({GoodsType::Gold, kRewardGold});
    UserData::Instance().RepuestShowRedPoint();
}

void UIQrnActivity::OnChangeBtuClick(int tab) {
    AudioMgr::Play(AudioConfig::HallbuttonCut);
    // Tab and page share an index, so m_pages must keep the order of the tabs.
    for (int page = 0; page < std::ssize(m_pages); ++page) m_pages[page]->SetActive(page == tab);
}

void UIQrnActivity::RequestBoxBtnInfo() {
    AudioMgr::PlayClick();
    SendToHall(MDM_GP_CUSTOM, SUB_GP_REQUEST_MODIFY_QUEST,
               CMD_Base_RequestModifyQuest{.quest_id_ = kRewardQuest, .type_ = kSatisfyCond, .scc_ = 1, .scp_ = "1"});
}

void UIQrnActivity::GoToShare() {
    GoTo(UIResoucePath::UIShare);
}

void UIQrnActivity::GoToFirstPay() {
    GoTo(UIResoucePath::UIFirstPay);
}

void UIQrnActivity::GoToMonthCard() {
    GoTo(UIResoucePath::UIMonthCard);
}

// UIQrnActivityIsBeClick stays as it is, so that the other window may lead back here.
void UIQrnActivity::GoTo(const char* window) {
    WindowMgr::CreateUIByName(window);
    Close();
    AudioMgr::PlayClick();
}

void UIQrnActivity::OnDismiss() {
    GameMgr::Instance().UIQrnActivityIsBeClick = false;
    Close();
}

}  // namespace tidehall
