// The red-pack event: every few minutes a count-down, and then one pack for each person who is quick enough.
#pragma once

#include <set>

#include "practice/fish/fish_table.h"

namespace tidehall::practice {

class RedPacks : public Owner {
public:
    static constexpr uint32_t kCountDownSeconds = 10;
    static constexpr uint32_t kOpenSeconds = 10;

    explicit RedPacks(FishTable& table);

    // Begins an event now, unless one is under way. A calm room has only these.
    void Announce();

private:
    enum class Phase { Idle, Announced, Open };

    void AnnounceAfter(double seconds);
    void Open();
    void End();
    void OnGrab(Player& player);

    FishTable& m_table;
    Phase m_phase = Phase::Idle;
    // The users who have had their pack of this event.
    std::set<uint32_t> m_winners;
};

}  // namespace tidehall::practice
