/*
 * Runs the online-reward quests as one box after another. RefreshData picks the first quest not
 * yet opened, and SetCurState turns it into a local count-down or a glowing box that can be
 * claimed. OnUpdate redraws the remaining time, but reaching zero does not make the box ready:
 * that takes a quest state update. A click on a ready box sends a claim, and the Done state that
 * comes back shows the award and moves on to the next quest.
 */
#include "fish/ui/rewards/online_elapse.h"

#include "app/quests/quest_tables.h"
#include "base/checked.h"
#include "engine/scene/component_type.h"
#include "engine/ui/fade_group.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/ui/hud/panel_masks.h"
#include "framework/widgets/change_number.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/award/ui_show_award_window.h"
#include "net/transport/tcp_client_mgr.h"

namespace tidehall {
namespace {

constexpr int kMinuteSeconds = 60;
constexpr int kMostToasts = 3;

}  // namespace

DEFINE_COMPONENT(OnlineElapse, Component, m_changeNum, OnBoxClick)

void OnlineElapse::OnStart() {
    UserData::Instance().OnQuestStateUpdate.Add(this, &OnlineElapse::OnQuestStateUpdate);
    RefreshData(false);
}

void OnlineElapse::OnUpdate() {
    const bool isShown = PanelMasks::Instance().onlineElapse.IsClear();
    // The exchange stores the new value and tests the old one, so the widget is touched only when
    // the mask changes. A hidden box also stops taking touches.
    if (std::exchange(m_isShown, isShown) != isShown) {
        m_changeNum->SetShow(isShown);
        FadeGroup::On(m_changeNum->GetNode())->SetTouchable(isShown);
    }
    if (m_curState != State::Counting) return;
    // An overdue time is held at 0 and a huge one at INT_MAX, so the cast cannot overflow.
    // Fractions are dropped: 125.8 seconds left become 125, shown as 2 minutes and 5 seconds.
    const int seconds = static_cast<int>(std::clamp<double>(m_awardTime - Time::Real(), 0, INT_MAX));
    // The text is rewritten only when the whole second changes.
    if (std::exchange(m_curTime, seconds) == seconds) return;
    m_changeNum->UpdateTextOfTime(seconds / kMinuteSeconds, seconds % kMinuteSeconds);
}

OnlineElapse::State OnlineElapse::StateOf(int questId) {
    switch (UserData::Instance().GetQuestDicState(questId)) {
        case kQS_Performable: return State::Ready;
        case kQS_Done: return State::Opened;
        default: return State::Counting;
    }
}

void OnlineElapse::RefreshData(bool awardFresh) {
    for (const QuestDataItem& box : QuestData::GetQuestDataByType(QuestData::kOnlineRewardType)) {
        const State state = StateOf(box.id_);
        if (state != State::Opened) return SetCurState(box, state, awardFresh);
    }
    m_changeNum->CloseBoxEffect();
    m_changeNum->CloseBox(false);
}

void OnlineElapse::SetCurState(const QuestDataItem& box, State state, bool awardFresh) {
    // The same box in the same state keeps its running award time.
    if (box.id_ == m_curId && state == m_curState) return;
    m_curId = box.id_;
    m_curState = state;
    if (state == State::Ready) {
        m_curTime = 0;
        m_changeNum->UpdateTextOfTime(0, 0);
        return m_changeNum->showBoxEffect(m_isShown);
    }

    // The quest's progress value is the played time at which its count began.
    const int64_t played = FishGameMgr::Instance()->PlayedTime();
    int64_t begunAt = UserData::Instance().GetQusetScc(box.id_);
    // A box that follows one just opened may have no start value yet; its count then begins now,
    // with the full wait ahead.
    if (begunAt <= 0 && awardFresh) begunAt = played;
    // With a condition of 300 seconds, 1000 played and a start at 940, 60 are used up and the
    // award is due in 240.
    m_awardTime = Time::Real() + box.cond_count_ - static_cast<double>(SubtractMoney(played, begunAt));
    m_changeNum->CloseBoxEffect();
}

void OnlineElapse::OnQuestStateUpdate(int id, int previous, int state) {
    if (id != m_curId || state == previous) return;
    // The award goes first: it reads m_curId, which RefreshData can move on to the next box.
    if (state == kQS_Done) ShowAward();
    if (state == kQS_Done || state == kQS_Performable) RefreshData(state == kQS_Done);
}

void OnlineElapse::ShowAward() const {
    UserData::Instance().UserInfoRequest();
    const auto items = QuestAwardData::ItemsOfQuest(m_curId);
    if (!items.empty()) UIShowAwardWindow::Show({GoodsType::Gold, items.front().cnt_});
}

void OnlineElapse::OnBoxClick() {
    if (m_curState != State::Ready) {
        WindowMgr::ShowSimpleMsg("在线奖励领取时间未到！", kMostToasts);
        return;
    }
    const auto userId = static_cast<int32_t>(UserData::Instance().GlobalUserData.dwUserID);
    const CMD_Base_RequestModifyQuest claim{
        .user_id_ = userId, .quest_id_ = m_curId, .type_ = kSatisfyDoneCond, .cond_idx_ = -1, .scc_ = -1};
    // Sending changes nothing in the box itself; OnQuestStateUpdate does that when the new state
    // arrives.
    Send(SocketType_Room, MDM_GR_CUSTOM, SUB_C_QUEST_RequestModifyQuest, claim, Hint::Yes);
}

}  // namespace tidehall
