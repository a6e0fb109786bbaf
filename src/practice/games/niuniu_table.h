// The practice table of niuniu: a fresh deck for each round, and real hands.
#pragma once

#include <optional>

#include "net/protocol/games/niuniu.h"
#include "practice/games/hundred_table.h"

namespace tidehall::practice {

class NiuniuTable : public HundredTable {
public:
    // Opens the game's room.
    static void AddRoom(Server& server);

    explicit NiuniuTable(const TableSetup& setup);

    // For tests: the next round's cards.
    std::optional<niuniu::Hands> nextDeal;

private:
    void CloseBetting() override;
    niuniu::Hands Deal();

    void TellScene(Player& to) override;
    void TellFree(Player& to) override;
    void TellBetting(Player& to) override;
    void TellBet(Player& to, const Player& bettor, int area, int64_t amount) override;
    void TellApplied(Player& to, const Player& applicant) override;
};

}  // namespace tidehall::practice
