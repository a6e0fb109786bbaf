/*
 * Walks the new player through newTaskDic one task at a time. UpdataNextTask shows the first
 * entry, UpdateTaskState arms the bar once that task is done, and PerformTask claims the reward,
 * erases the entry and calls UpdataNextTask again, until the mode ends and the bar closes. SlideIn
 * and SlideAway move the bar and set the masks that other panels heed while it is out.
 */
#include "hall/guild/tasks/ui_new_task.h"

#include "app/account/hall_request.h"
#include "app/account/user_data.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fish/ui/hud/panel_masks.h"
#include "framework/resources/sprite_mgr.h"
#include "hall/commerce/award/item_config.h"
#include "hall/commerce/award/ui_show_award_window.h"
#include "hall/guild/tasks/task_rules.h"

namespace tidehall {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kStaySeconds = 5;

void CoverOtherPanels(bool covers) {
    PanelMasks::Instance().onlineElapse.Set(PanelMask::Cover::NewTaskBar, covers);
    PanelMasks::Instance().taskLimiter.Set(PanelMask::Cover::NewTaskBar, covers);
}

}  // namespace

DEFINE_COMPONENT(UINewTask, UIBase, m_root, m_arrows, m_highlight, m_textTask, m_num, m_icon, SlideIn, PerformTask)

void UINewTask::OnCreate() {
    UserData::Instance().OnQuestStateUpdate.Add(this, [this](int id, int, int state) {
        if (state == kQS_Done) UpdateTaskState(id);
    });
}

void UINewTask::OnDestroy() {
    // The masks outlive the bar, so a cover left set would keep the limiter's task hidden.
    CoverOtherPanels(false);
}

void UINewTask::UpdataNextTask() {
    const UserData& user = UserData::Instance();
    if (!user.IsNewTaskMode()) return Close();
    // IsNewTaskMode has to be false for an empty table, or begin() has nothing to give.
    const auto& [id, task] = *user.newTaskDic.begin();
    m_taskId = id;
    UpdateData(id);
    SlideIn();
    // The open tasks are not told of what was finished while there was no bar, such as entering a higher room.
    if (task.state_ == kQS_Done || user.GetQuestDicState(id) == kQS_Done) UpdateTaskState(id);
    OnNewHandTaskStart(id);
}

void UINewTask::UpdateData(int taskId) {
    const auto quest = QuestData::GetQuestDataById(taskId);
    m_textTask->SetText(quest ? NewTaskText(*quest) : "");

    // These rewards are filed under the task's own id.
    const auto award = QuestAwardData::GetItemById(taskId);
    if (!award || award->items_.empty()) return;
    m_reward.num = award->items_.front().cnt_;
    m_num->SetNumber(m_reward.num);
    const GoodsType type = NewTaskGoodsType(award->items_.front().name_);
    if (type == GoodsType::None) return;
    m_reward.type = type;
    if (const auto item = ItemConfig::GetAwardDataBytype(type)) SpriteMgr::Set(m_icon, item->IconPath());
}

void UINewTask::UpdateTaskState(int taskId) {
    UserData::QuestTable& tasks = UserData::Instance().newTaskDic;
    if (!tasks.contains(taskId)) return;
    // The state turns new once, but the bar can still need arming. A done message for the task
    // shown gives both isNews and arms, and a repeat gives neither. A task that was finished
    // before it was shown gives arms alone, and is reported over all the same.
    const bool isNews = std::exchange(tasks.at(taskId).state_, kQS_Done) != kQS_Done;
    const bool arms = taskId == m_taskId && !m_isPerform;
    if (arms) {
        m_isPerform = true;
        m_highlight->SetActive(true);
        SlideIn();
    }
    if (isNews || arms) OnNewHandTaskOver(taskId);
}

// It does not wait for the answer. If the claim is lost, the server's next list brings the task back.
void UINewTask::PerformTask() {
    // Dropping the flag first makes a second tap do nothing, and lets SlideIn time the next task's
    // stay.
    if (!std::exchange(m_isPerform, false)) return;
    UIShowAwardWindow::Show(m_reward);
    m_highlight->SetActive(false);
    Send(SocketType_Room, MDM_GR_CUSTOM, SUB_C_QUEST_WantAward,
         Signed(CMD_Base_QuestWantAward{.quest_id_ = *m_taskId, .item_idx_ = -1}), Hint::Yes);
    // The entry must go before the next call, which would otherwise pick the same task again.
    UserData::Instance().newTaskDic.erase(*m_taskId);
    UpdataNextTask();
}

void UINewTask::SlideIn() {
    m_stay.Stop();
    if (!m_isPerform) m_stay = Delay(kStaySeconds, {this, &UINewTask::SlideAway});
    if (std::exchange(m_isIn, true)) return;
    m_arrows->SetActive(false);
    m_slide.Stop();
    m_slide = Tween::AnchoredMove(m_root, {0, 0}, kSlideSeconds);
    CoverOtherPanels(true);
}

void UINewTask::SlideAway() {
    // Cleared as the slide begins, so that a SlideIn within that half second turns the bar back.
    m_isIn = false;
    const auto showTab = [this] {
        m_arrows->SetActive(true);
        CoverOtherPanels(false);
    };
    m_slide.Stop();
    m_slide = Tween::AnchoredMove(m_root, {0, m_root->Size().y}, kSlideSeconds).OnComplete({this, showTab});
}

}  // namespace tidehall
