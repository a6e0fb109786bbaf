// The practice pai-gow table: three doors, two corners and a bridge against the banker.
#pragma once

#include <optional>

#include "net/protocol/games/pai_gow.h"
#include "practice/games/banker_table.h"

namespace tidehall::practice {

class PaiGowTable : public BankerTable {
public:
    static void AddRoom(Server& server);
    explicit PaiGowTable(const TableSetup& setup);

    // The hands of the next round by table position: the banker, then the left, the opposite and the right door.
    std::optional<hlzz::Hands> nextDeal;

private:
    hlzz::Hands Deal();
    template <class Scene>
    Scene SceneFor(const Player& player) const;
    uint8_t WaitingCount() const;

    void CloseBetting() override;
    void TellScene(Player& to) override;
    void TellFree(Player& to) override;
    void TellBetting(Player& to) override;
    void TellBet(Player& to, const Player& bettor, int area, int64_t amount) override;
    void TellRefusal(Player& to, hundred::ccFailType reason, int area, int64_t amount) override;
    void TellApplied(Player& to, const Player& applicant) override;
    void TellCancelled(Player& to, const Player& applicant) override;
    void TellBanker(Player& to) override;
    void TellSeats(Player& to) override;

    // Told in the free phase, so that the history does not give a round away.
    std::optional<hlzz::tagServerGameRecord> m_lastRound;
};

}  // namespace tidehall::practice
