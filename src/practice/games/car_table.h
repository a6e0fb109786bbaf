// The practice table of the car race. An area wins about as often as its multiple makes fair.
#pragma once

#include <optional>

#include "net/protocol/games/car_race.h"
#include "practice/games/hundred_table.h"

namespace tidehall::practice {

class CarTable : public HundredTable {
public:
    // Opens the game's room.
    static void AddRoom(Server& server);

    explicit CarTable(const TableSetup& setup);

    // For tests: where the next round ends.
    std::optional<uint8_t> nextSlot;

private:
    void CloseBetting() override;
    int64_t BankerRisk(const Stakes& totals) const override;
    uint8_t DrawSlot();

    void TellScene(Player& to) override;
    void TellFree(Player& to) override;
    void TellBetting(Player& to) override;
    void TellBet(Player& to, const Player& bettor, int area, int64_t amount) override;
    void TellApplied(Player& to, const Player& applicant) override;

    uint8_t m_lastSlot = 0;
};

}  // namespace tidehall::practice
