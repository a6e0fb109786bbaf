// The part of a fish table that now and then sets everyone three fish to catch. It ends when someone has all three or
// the time is up, and the leader is paid either way. The client's TimeLimitData has the same figures.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "net/protocol/records/fish_events.h"
#include "practice/fish/fish_table.h"

namespace tidehall::practice {

class TimeLimitTask : public Owner {
public:
    static constexpr int kSeconds = 120;
    static constexpr int kPrize = 30'000;
    // What each slot may ask for.
    static constexpr FishType kCandidates[kTimeLimitSlots][3] = {
        {FishType::DAYANJINYU, FishType::REDAIZIYU, FishType::XIAOCHOUYU},
        {FishType::HETUN, FishType::HAIGUI, FishType::HUDIEYU},
        {FishType::MOGUIYU, FishType::JIANYU, FishType::SHAYU}};

    // In a calm sea, a task starts only when asked.
    explicit TimeLimitTask(FishTable& table);

    void Start();
    FishType Target(int slot) const { return kCandidates[slot][m_picks.at(slot)]; }

private:
    struct Progress {
        // The slots done, counted from 1.
        std::vector<uint8_t> slots;
        double lastDoneAt = 0;
    };

    void OnCaught(const Catch& caught);
    void Finish();
    // While a task runs.
    uint32_t SecondsLeft() const;
    CMD_S_UpdateTimeLimitTasks Standings(uint32_t secondsLeft);
    void Tell(uint32_t secondsLeft);

    FishTable& m_table;
    bool m_isRunning = false;
    double m_endsAt = 0;
    std::array<uint8_t, kTimeLimitSlots> m_picks{};
    // By chair.
    std::map<uint16_t, Progress> m_progress;
    // Owns the timer that ends the task.
    Owner m_round;
};

}  // namespace tidehall::practice
