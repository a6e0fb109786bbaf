// The practice ten-and-a-half table. Everyone who has bet plays a hand of their own against the banker's.
#pragma once

#include <deque>

#include "net/protocol/games/ten_half.h"
#include "practice/games/banker_table.h"

namespace tidehall::practice {

class TenHalfTable : public BankerTable {
public:
    static void AddRoom(Server& server);
    explicit TenHalfTable(const TableSetup& setup);

    // The next cards of the banker, and of a person who has bet, in place of random ones.
    std::deque<uint8_t> nextBankerCards, nextPlayerCards;

private:
    struct Hand {
        sdb::Cards cards{};
        uint8_t count = 0;
        uint8_t halfPoints = 0;
        bool closed = false;
    };

    Hand* HandInPlay(const Player& player);
    uint8_t Draw(const Player& player, Hand& hand);
    void OnDraw(Player& player);
    void OnStop(Player& player);
    void PlayRobotBanker();
    void BeginPlayersTurn();
    void EndRound();
    template <class Scene>
    Scene CommonScene() const;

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

    // By user id.
    std::map<uint32_t, Hand> m_hands;
    Hand m_bankers;
};

}  // namespace tidehall::practice
