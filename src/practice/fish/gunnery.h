// Charges each shot, relays it, and decides what its net catches.
#pragma once

#include <map>
#include <span>

#include "net/protocol/records/fish_requests.h"
#include "practice/fish/sea.h"

namespace tidehall::practice {

class Gunnery : public Owner {
public:
    explicit Gunnery(FishTable& table);

    // False, and nothing happens, unless the player's cannon has that multiplier and the gold pays for it.
    bool Fire(Player& player, const CMD_C_UserFire_3DRP& shot);
    // The net of a bullet covers these fish. A bullet counts once, and only if it was paid for.
    void Strike(Player& player, uint32_t bulletId, std::span<const int32_t> fishIds);

private:
    // A bomb or fish king that is caught, and waits to hear what it has reached.
    struct Sweep {
        Handle<Player> player;
        FishType kind;
        int multiplier;
    };

    void OnCatchFish(Player& player, const CMD_C_CatchFish& report);
    void OnCatchSweepFish(Player& player, const CMD_C_CatchSweepFish& report);
    void Land(Player& player, SeaFish& fish, int multiplier);
    void BeginSweep(Player& player, const SeaFish& sweeper, int multiplier);
    void SettleSweep(int sweeperId, std::span<const int32_t> fishIds);
    // Lets the other parts have their say, credits the catch, and sends what must come ahead of its message.
    void Pay(Catch& caught);
    void Conclude(const Catch& caught);
    void ReportKill(Player& player, FishType kind) const;

    FishTable& m_table;
    Sea& m_sea;
    std::map<int, Sweep> m_sweeps;
};

}  // namespace tidehall::practice
