/*
 * Runs timed rounds at a fish table: Start() picks a fish for each slot, OnCaught() ticks off
 * slots by chair, and Finish() pays the leader and closes the round. The timer and a player's last
 * slot both end a round by way of Finish(). Each of these steps broadcasts the full standings, and
 * the time sent with them tells clients whether a task begins, runs or ends.
 */
#include "practice/tasks/time_limit_task.h"

#include <algorithm>

#include "base/clock.h"
#include "practice/fish/fish_rooms.h"

namespace tidehall::practice {
namespace {

// In seconds. The first comes after the table's first tide.
constexpr double kFirstTask = 160;
// Longer than a task's 120 seconds, so a scheduled one is over before the next is due. Start()
// ignores a call while a task runs.
constexpr double kTaskGap = 420;

}  // namespace

TimeLimitTask::TimeLimitTask(FishTable& table) : m_table(table) {
    table.OnCaught.Add(this, &TimeLimitTask::OnCaught);
    // Whoever takes the chair next must not inherit its slots.
    table.OnLeave.Add(this, [this](Player& player) { m_progress.erase(player.chair); });
    table.OnBriefed.Add(this, [this] {
        if (m_isRunning) Tell(SecondsLeft());
    });

    Server& server = table.GetServer();
    if (server.Get<FishRooms>().isCalm) return;
    server.After(this, kFirstTask, [this, &server] {
        Start();
        server.Every(this, kTaskGap, &TimeLimitTask::Start);
    });
}

void TimeLimitTask::Start() {
    if (std::exchange(m_isRunning, true)) return;
    m_progress.clear();
    for (uint8_t& pick : m_picks) pick = static_cast<uint8_t>(m_table.Rng().Range(0, std::ssize(kCandidates[0])));
    m_endsAt = Clock::Current().Monotonic() + kSeconds;
    // The timer hangs on m_round and not on this, so that Finish() can drop it alone and keep the
    // schedule of coming tasks.
    m_table.GetServer().After(&m_round, kSeconds, [this] { Finish(); });
    Tell(kSeconds);
}

void TimeLimitTask::OnCaught(const Catch& caught) {
    if (!m_isRunning || !caught.isKill) return;
    Progress& progress = m_progress[caught.player.chair];
    for (uint8_t number = 1; number <= kTimeLimitSlots; ++number) {
        if (Target(number - 1) != caught.kind || std::ranges::count(progress.slots, number) > 0) continue;
        progress.slots.push_back(number);
        progress.lastDoneAt = Clock::Current().Monotonic();
        return progress.slots.size() == kTimeLimitSlots ? Finish() : Tell(SecondsLeft());
    }
}

// Each client adds the prize by itself.
void TimeLimitTask::Finish() {
    m_isRunning = false;
    m_round.RenewLife();
    m_table.AtChair(Standings(0).player_tasks_.front().chair_id_)->account.Credit(Asset::Gold, kPrize);
    Tell(0);
}

// The full time would announce a new task, and none at all its end.
uint32_t TimeLimitTask::SecondsLeft() const {
    // Half a second is added so that the cast rounds: 57.6 gives 58. At the ends, 119.9 gives 119
    // and 0.2 gives 1.
    return static_cast<uint32_t>(std::clamp(m_endsAt - Clock::Current().Monotonic() + 0.5, 1., kSeconds - 1.));
}

// The most slots lead; of equals, whoever got there first.
CMD_S_UpdateTimeLimitTasks TimeLimitTask::Standings(uint32_t secondsLeft) {
    std::vector<Player*> players = m_table.Players();
    // Sorts by (-slots, time): two slots at 40 s come before two at 50 s, and both before one at
    // 10 s. With nothing done the keys are equal, and the order of Players() decides.
    std::ranges::stable_sort(players, {}, [this](const Player* player) {
        const Progress& progress = m_progress[player->chair];
        return std::pair(-std::ssize(progress.slots), progress.lastDoneAt);
    });

    CMD_S_UpdateTimeLimitTasks update{.left_time_ = secondsLeft, .random_fish_idx_ = m_picks};
    for (const Player* player : players) {
        const std::vector<uint8_t>& slots = m_progress[player->chair].slots;
        stTask& entry = update.player_tasks_.at(update.player_cnt_++);
        entry.chair_id_ = static_cast<uint8_t>(player->chair);
        entry.done_cnt_ = static_cast<uint8_t>(slots.size());
        std::ranges::copy(slots, entry.done_tasks_.begin());
    }
    return update;
}

void TimeLimitTask::Tell(uint32_t secondsLeft) {
    m_table.Broadcast(MDM_GF_GAME, SUB_S_UPDATE_TIME_LIMIT_TASKS, Standings(secondsLeft));
}

}  // namespace tidehall::practice
