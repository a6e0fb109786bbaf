/*
 * Runs the time-limited task through the stages Idle, Start, Running and Result. SetData stores
 * the server's update and picks the stage, and DrawWaitingUpdate draws it once the stage is
 * Running and OpenTask is set, so an update that comes during the opening is drawn by a later
 * OnUpdate. A drawn update with no time left leads through ShowResult to Result, after which
 * CloseTask returns to Idle. Changes of m_stage go through SetStage, which also hides the parts of
 * the stage before.
 */
#include "hall/guild/tasks/ui_task_limiter.h"

#include "base/checked.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/views/fish_hud.h"
#include "fish/ui/hud/panel_masks.h"
#include "fish/ui/panels/fish_fpectrum_config.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/window_mgr.h"
#include "hall/guild/tasks/task_rules.h"

namespace tidehall {
namespace {

constexpr const char* kName = "UITaskLimiter";
constexpr float kStartSeconds = 3;
constexpr float kResultSeconds = 5;
constexpr float kRankAboveCannon = 3;

FishGameMgr& Room() {
    return *FishGameMgr::Instance();
}

void CoverOnlineReward(bool covers) {
    PanelMasks::Instance().onlineElapse.Set(PanelMask::Cover::TimeLimitTask, covers);
}

// Null when the server names a fish that the tables lack.
std::shared_ptr<const FishFpectrumItem> TargetFish(const TimeLimitDataItem& task, size_t slot, int pick) {
    // At gives null for an index out of range, so a bad slot or pick ends as no fish.
    const auto* candidates = At(task.tasks_, slot);
    const int* kind = candidates ? At(candidates->fish_types_, pick) : nullptr;
    return kind ? FishFpectrumConfig::FishFpectrumDataByType(*kind) : nullptr;
}

}  // namespace

DEFINE_COMPONENT(UITaskLimiter, UIBase, m_task, m_rank, m_startEffect, m_baoxiang, m_yiHan, m_showTime, m_prize, m_fish,
                 m_success, m_rankImage)

Handle<UITaskLimiter> UITaskLimiter::Instace() {
    return WindowMgr::CreateUIByName<UITaskLimiter>(kName);
}

void UITaskLimiter::OnCreate() {
    m_taskData = TimeLimitData::TimeLimitID(0);
}

void UITaskLimiter::OnDestroy() {
    CoverOnlineReward(false);
}

void UITaskLimiter::SetData(const CMD_S_UpdateTimeLimitTasks& update) {
    if (!m_taskData) return;
    const bool isOver = update.left_time_ == 0;
    m_taskEndTime = Time::Now() + update.left_time_;
    // The full time means that the task has just begun, and less means that it was already going.
    // With a limit of 60, an update of 60 plays the opening and one of 45 goes straight to the
    // countdown. An update with 0 leaves the stage alone, since the result needs Running to be
    // drawn.
    if (!isOver) SetStage(std::cmp_equal(update.left_time_, m_taskData->time_limit_) ? Stage::Start : Stage::Running);
    CoverOnlineReward(!isOver);
    m_itemData = update;
    DrawWaitingUpdate();
}

void UITaskLimiter::CloseTask() {
    CoverOnlineReward(false);
    m_itemData.reset();
    SetStage(Stage::Idle);
}

void UITaskLimiter::SetStage(Stage stage) {
    // Updates often name the stage that is already on, and starting it over would hide m_task
    // again.
    if (std::exchange(m_stage, stage) == stage) return;
    // A new task may come while the result is up, and the old timer would close it.
    m_stageEnd.Stop();
    for (const Handle<Node>& part : {m_task, m_baoxiang, m_yiHan}) part->SetActive(false);
    m_startEffect->SetActive(stage == Stage::Start);
    // The ranks stay up beside the result.
    if (stage != Stage::Result) m_rank->SetActive(false);
    if (stage == Stage::Start) m_stageEnd = Delay(kStartSeconds, {this, [this] { SetStage(Stage::Running); }});
    if (stage == Stage::Result) m_stageEnd = Delay(kResultSeconds, {this, &UITaskLimiter::CloseTask});
}

void UITaskLimiter::OnUpdate() {
    DrawWaitingUpdate();
    // An update still waiting means that the targets are not drawn, so the countdown stays away
    // too.
    if (m_stage != Stage::Running || m_itemData) return;
    m_task->SetActive(PanelMasks::Instance().taskLimiter.IsClear());
    const double left = m_taskEndTime - Time::Now();
    const auto seconds = static_cast<int64_t>(left);
    // The text is set when the whole second changes: 12.9 and 12.1 both count as 12. Below zero
    // the last text stays.
    if (left >= 0 && std::exchange(m_shownSeconds, seconds) != seconds) m_showTime->SetText(CountdownText(seconds));
}

void UITaskLimiter::DrawWaitingUpdate() {
    if (!m_itemData || !OpenTask || m_stage != Stage::Running) return;
    const CMD_S_UpdateTimeLimitTasks update = *std::exchange(m_itemData, std::nullopt);
    DrawTargets(update);
    DrawRanks(update);
    if (update.left_time_ == 0 && !update.Players().empty()) ShowResult(update.Players().front());
}

void UITaskLimiter::DrawTargets(const CMD_S_UpdateTimeLimitTasks& update) {
    for (size_t slot = 0; slot < kTimeLimitSlots; ++slot) {
        const auto fish = TargetFish(*m_taskData, slot, update.random_fish_idx_[slot]);
        m_fish.at(slot)->SetActive(fish != nullptr);
        if (fish) SpriteMgr::Set(m_fish[slot], fish->PicturePath());
        m_success.at(slot)->SetActive(false);
    }
    for (const stTask& player : update.Players()) {
        if (!Room().IsSelfByChairId(player.chair_id_)) continue;
        for (const int slotNumber : player.done_tasks_) {
            // Slot numbers count from 1, so slot 1 is mark 0, and a number with no mark is
            // skipped.
            if (const Handle<Node>* mark = At(m_success, slotNumber - 1)) (*mark)->SetActive(true);
        }
    }
}

void UITaskLimiter::DrawRanks(const CMD_S_UpdateTimeLimitTasks& update) {
    const auto players = update.Players();
    const Handle<FishHud> hud = Room().Hud();
    m_rank->SetActive(true);
    for (size_t place = 0; place < m_rankImage.size(); ++place) {
        // A place beyond the last player, or a chair without a seat, hides its image.
        const Handle<SeatView> seat =
            hud && place < players.size() ? hud->SeatOfChair(players[place].chair_id_) : nullptr;
        m_rankImage[place]->SetActive(static_cast<bool>(seat));
        if (seat) m_rankImage[place]->SetWorldPosition(seat->GunPos(kRankAboveCannon));
    }
}

// The leader is paid however many slots are done, and no other message tells of that gold.
void UITaskLimiter::ShowResult(const stTask& leader) {
    if (FishPlayer* player = Room().GetPlayerByChairId(leader.chair_id_)) player->AddScore(m_taskData->award_score_);
    // SetStage hides both outcomes, so it must come before one is shown.
    SetStage(Stage::Result);
    // Winning takes first place and all the slots: a leader with 2 of 3 done is paid, yet sees
    // m_yiHan.
    const bool hasWon = Room().IsSelfByChairId(leader.chair_id_) && leader.done_cnt_ == m_taskData->tasks_.size();
    m_prize->SetNumber(m_taskData->award_score_);
    (hasWon ? m_baoxiang : m_yiHan)->SetActive(true);
}

}  // namespace tidehall
