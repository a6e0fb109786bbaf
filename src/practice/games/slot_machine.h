// The practice fruit slot: one player, weighted reels, nine lines, free spins and a jackpot.
#pragma once

#include <optional>

#include "net/protocol/games/fruit_slot.h"
#include "practice/room/table.h"

namespace tidehall::practice {

class SlotMachine : public Table {
public:
    static constexpr int64_t kBaseScore = 1000;
    static constexpr uint8_t kSeven = 11, kFreeSpin = 12, kWild = 13;

    explicit SlotMachine(const TableSetup& setup);

    // The grid of the next spin, in place of a random one.
    std::optional<slot::ReelGrid> nextGrid;

private:
    void OnGameOption(Player& player) override;
    void OnSpin(Player& player, slot::CMD_C_StartGame bet);
    slot::ReelGrid DrawGrid();

    int64_t m_jackpot = 8'866'000;
    int m_freeSpins = 0;
    // Free spins repeat the bet that won them.
    slot::CMD_C_StartGame m_paidBet;
};

void AddSlotRoom(Server& server);

}  // namespace tidehall::practice
