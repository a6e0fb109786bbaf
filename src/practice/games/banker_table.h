// A table that plays round after round against one banker: the phases, bets, banker queue, seats, robots and payment.
// A game adds its records, through the Tell calls, and its play, from CloseBetting on.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "base/checked.h"
#include "net/protocol/games/hundred.h"
#include "practice/room/table.h"

namespace tidehall::practice {

// One amount for each area.
using Stakes = std::vector<int64_t>;

struct BankerRules {
    int areas = 1;
    std::vector<int64_t> chips;
    // The gold that a bettor, and the banker, must hold for each unit staked.
    int bettorCover = 1;
    int bankerCover = 1;
    int freeSeconds = 4;
    int bettingSeconds = 15;
    int termRounds = 5;
    int robotSeats = MAX_OCCUPY_SEAT_COUNT;
    // The house banks for good, and no robot applies.
    bool systemBanker = false;
};

class BankerTable : public Table {
public:
    static constexpr uint8_t kFree = hundred::GAME_SCENE_FREE;
    static constexpr uint8_t kBetting = hundred::GAME_SCENE_PLACE_JETTON;

    BankerTable(const TableSetup& setup, BankerRules rules);

    uint8_t Status() const { return m_status; }
    uint8_t TimeLeft() const;
    // Ends the present phase now.
    void SkipPhase();

    // Null while nobody, or the house, banks.
    Player* Banker() const { return m_banker.Get(); }
    uint16_t BankerChair() const { return m_banker ? m_banker->chair : INVALID_CHAIR; }
    int64_t BankerGold() const { return m_banker ? m_banker->account.Gold() : 0; }
    uint16_t BankerRounds() const { return m_bankerRounds; }
    // The banker stays at its front until the term ends.
    const std::vector<Player*>& Queue() const { return m_queue; }
    const hundred::SeatChairs& Seats() const { return m_seats; }

    const Stakes& Totals() const { return m_totals; }
    Stakes StakesOf(const Player& player) const;
    // What the player won or lost at this round's Settle; also for the banker.
    int64_t ResultOf(const Player& player) const;
    int64_t BankerResult() const { return m_bankerResult; }
    bool CanRepeat(const Player& player) const { return m_lastStakes.contains(player.chair); }

    // What players ask for. Areas count from 0. A stake stays in the ledger until it is settled.
    void PlaceBet(Player& player, int area, int64_t amount);
    void RepeatBets(Player& player);
    void Apply(Player& player);
    // A banker steps down at the end of the round, or at once between rounds.
    void Cancel(Player& player);
    bool TakeSeat(Player& player, int seat);
    void LeaveSeat(Player& player);

    // A test may change them.
    BankerRules rules;

protected:
    // The people who have been told the state of play.
    std::vector<Player*> Watchers() const;

    // `next` runs when the time is up. A game's last phase ends in BeginFree.
    void EnterPhase(uint8_t status, int seconds, Callback<> next);
    void BeginFree();
    // Pays each bettor `result`, which is negative for a loss, and the banker the opposite of their sum.
    void Settle(const std::function<int64_t(const Player&, const Stakes&)>& result);
    // Tells the table the gold of all who were settled. BeginFree does it, unless the game has done it before.
    void PushScores();

    // Betting is over: enter the game's next phase.
    virtual void CloseBetting() = 0;
    // The most that the banker could lose on these totals.
    virtual int64_t BankerRisk(const Stakes& totals) const { return SumMoney(totals) * rules.bankerCover; }

    // Each sends one message to one listener. The scene follows 100/100, and is followed by the seats and the queue.
    virtual void TellScene(Player& to) = 0;
    virtual void TellFree(Player& to) = 0;
    virtual void TellBetting(Player& to) = 0;
    virtual void TellBet(Player& to, const Player& bettor, int area, int64_t amount) = 0;
    virtual void TellRefusal(Player& to, hundred::ccFailType reason, int area, int64_t amount) = 0;
    virtual void TellApplied(Player& to, const Player& applicant) = 0;
    virtual void TellCancelled(Player& to, const Player& applicant) = 0;
    virtual void TellBanker(Player& to) = 0;
    virtual void TellSeats(Player& to) = 0;

    void OnOpen() override;
    void OnStandUp(Player& player) override;
    void OnGameOption(Player& player) override;

private:
    void BeginBetting();
    // Fail_Null when nothing speaks against the bet.
    hundred::ccFailType Refusal(const Player& player, int area, int64_t amount) const;
    void BetForRobot();

    bool IsTermOver() const;
    void LeaveQueue(Player& player);
    void FillBank();
    void SeatRobots();

    uint8_t m_status = kFree;
    double m_phaseEnd = 0;
    Callback<> m_nextPhase;
    // Owns the timers of the present phase.
    Owner m_phase;

    Handle<Player> m_banker;
    uint16_t m_bankerRounds = 0;
    bool m_steppingDown = false;
    std::vector<Player*> m_queue;
    hundred::SeatChairs m_seats;

    Stakes m_totals;
    // By chair.
    std::map<uint16_t, Stakes> m_stakes, m_lastStakes;
    std::map<uint16_t, int64_t> m_results;
    int64_t m_bankerResult = 0;
    bool m_scoresDue = false;
};

}  // namespace tidehall::practice
