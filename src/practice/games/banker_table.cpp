/*
 * Runs rounds against one banker as a loop of timed phases: free, betting, then the phases a game
 * enters from CloseBetting until one ends in BeginFree. Accepted bets go into two ledgers, by
 * chair for Settle and by area for the risk check, and BeginFree empties both. The banker is the
 * front of the queue and holds no seat. A term that is over ends in BeginFree, before the next
 * banker is chosen. Changes reach the watchers through the game's Tell methods.
 */
#include "practice/games/banker_table.h"

#include <algorithm>
#include <cmath>

#include "base/checked.h"
#include "base/clock.h"
#include "net/protocol/records/room.h"
#include "practice/room/room.h"

namespace tidehall::practice {

using namespace hundred;

namespace {

constexpr size_t kRobotsInQueue = 2;
constexpr double kRobotBetGap = 0.3;
// Robots hold back near the end, so that their chips have landed when betting closes.
constexpr int kRobotsStopAt = 2;
// Robots leave at least this share of what the banker can cover to people.
constexpr int kShareForPeople = 2;
constexpr double kBiggerChipChance = 0.62;
constexpr double kSeatedBettorChance = 0.5;

}  // namespace

BankerTable::BankerTable(const TableSetup& setup, BankerRules tableRules)
    : Table(setup), rules(std::move(tableRules)), m_totals(rules.areas) {
    m_seats.fill(INVALID_CHAIR);
}

void BankerTable::OnOpen() {
    BeginFree();
}

void BankerTable::OnGameOption(Player& player) {
    player.Send(MDM_GF_FRAME, SUB_GF_GAME_STATUS, CMD_GF_GameStatus{.cbGameStatus = m_status});
    TellScene(player);
    TellSeats(player);
    for (const Player* applicant : m_queue) TellApplied(player, *applicant);
}

// Stakes that are still open are simply never taken.
void BankerTable::OnStandUp(Player& player) {
    // Settle and PushScores use the player at each chair in these maps without a check, so an
    // empty chair must leave no entry. Without the second erase, the next player in the chair
    // could repeat these stakes.
    m_stakes.erase(player.chair);
    m_lastStakes.erase(player.chair);
    m_results.erase(player.chair);
    LeaveSeat(player);
    LeaveQueue(player);
}

std::vector<Player*> BankerTable::Watchers() const {
    std::vector<Player*> players = Players();
    std::erase_if(players, [](const Player* player) { return !player->watching; });
    return players;
}

// --- Phases

uint8_t BankerTable::TimeLeft() const {
    return Saturate<uint8_t>(std::lround(m_phaseEnd - Clock::Current().Monotonic()));
}

void BankerTable::EnterPhase(uint8_t status, int seconds, Callback<> next) {
    m_status = status;
    m_phaseEnd = Clock::Current().Monotonic() + seconds;
    m_nextPhase = std::move(next);
    // Ends the timers of the phase before, so that a phase skipped early is not ended again by its
    // old timer. Timers for the new phase must be made after EnterPhase.
    m_phase.RenewLife();
    GetServer().After(&m_phase, seconds, [this] { SkipPhase(); });
}

void BankerTable::SkipPhase() {
    m_nextPhase();
}

// The order matters. Scores are pushed while m_results is still full, a banker whose term is over
// leaves before FillBank looks for a successor, and robots sit down once the banker is known. The
// phase is entered before the watchers are told, because TimeLeft reads its end.
void BankerTable::BeginFree() {
    PushScores();
    m_lastStakes = std::exchange(m_stakes, {});
    m_totals.assign(rules.areas, 0);
    m_results.clear();
    m_bankerResult = 0;

    if (IsTermOver()) LeaveQueue(*m_banker);
    FillBank();
    SeatRobots();
    EnterPhase(kFree, rules.freeSeconds, {this, &BankerTable::BeginBetting});
    for (Player* watcher : Watchers()) TellFree(*watcher);
}

void BankerTable::BeginBetting() {
    FillBank();
    EnterPhase(kBetting, rules.bettingSeconds, {this, &BankerTable::CloseBetting});
    for (Player* watcher : Watchers()) TellBetting(*watcher);
    GetServer().Every(&m_phase, kRobotBetGap, [this] { BetForRobot(); });
}

// --- Bets

Stakes BankerTable::StakesOf(const Player& player) const {
    const auto found = m_stakes.find(player.chair);
    return found == m_stakes.end() ? Stakes(rules.areas) : found->second;
}

// Gold stays in the account until Settle, so a bet is checked together with the player's earlier
// stakes of the round: with a bettorCover of 5, 300 staked and 100 more need 2000 gold. The area
// must be valid.
ccFailType BankerTable::Refusal(const Player& player, int area, int64_t amount) const {
    if (m_status != kBetting || !(m_banker || rules.systemBanker)) return Fail_State;
    if (&player == Banker()) return Fail_Banker;
    if ((SumMoney(StakesOf(player)) + amount) * rules.bettorCover > player.account.Gold()) return Fail_NotEnough;

    Stakes totals = m_totals;
    totals[area] += amount;
    // With a banker who holds 1,000,000, a robot's bet is refused if it takes the risk above
    // 500,000. A house bank has no such limit.
    const int64_t cover = player.IsRobot() ? BankerGold() / kShareForPeople : BankerGold();
    return m_banker && BankerRisk(totals) > cover ? Fail_Limit_A : Fail_Null;
}

void BankerTable::PlaceBet(Player& player, int area, int64_t amount) {
    if (!HasIndex(m_totals, area) || std::ranges::count(rules.chips, amount) == 0) {
        return TellRefusal(player, Fail_Null, area, amount);
    }
    if (const ccFailType reason = Refusal(player, area, amount); reason != Fail_Null) {
        return TellRefusal(player, reason, area, amount);
    }
    m_stakes.try_emplace(player.chair, rules.areas).first->second[area] += amount;
    m_totals[area] += amount;
    for (Player* watcher : Watchers()) TellBet(*watcher, player, area, amount);
}

// Clients draw a bet by its chip, so each stake is laid again in the fewest chips.
void BankerTable::RepeatBets(Player& player) {
    const auto last = m_lastStakes.find(player.chair);
    if (last == m_lastStakes.end()) return;
    for (int area = 0; area < rules.areas; ++area) {
        int64_t left = last->second[area];
        for (auto chip = rules.chips.rbegin(); chip != rules.chips.rend(); ++chip) {
            for (; left >= *chip; left -= *chip) {
                // Asked beforehand because PlaceBet returns no outcome. PlaceBet still runs on a
                // refusal, so that the player is told the reason once; chips laid before it stay.
                const bool refused = Refusal(player, area, *chip) != Fail_Null;
                PlaceBet(player, area, *chip);
                if (refused) return;
            }
        }
    }
}

void BankerTable::BetForRobot() {
    const std::vector<Player*> robots = Robots();
    if (robots.empty() || TimeLeft() <= kRobotsStopAt) return;
    Player* robot = Rng().Chance(kSeatedBettorChance) ? AtChair(Rng().Pick(m_seats)) : Rng().Pick(robots);
    if (!robot || !robot->IsRobot()) return;

    // With three chips or more, the smallest is bet 38% of the time and the second about 24% (0.62
    // × 0.38).
    size_t chip = 0;
    while (chip + 1 < rules.chips.size() && Rng().Chance(kBiggerChipChance)) ++chip;
    PlaceBet(*robot, Rng().Range(0, rules.areas), rules.chips[chip]);
}

// --- Payment

void BankerTable::Settle(const std::function<int64_t(const Player&, const Stakes&)>& result) {
    for (const auto& [chair, stakes] : m_stakes) {
        Player& bettor = *AtChair(chair);
        // Nobody loses more than they hold: a result of -500 against 300 gold takes 300, and the
        // banker is credited with 300 and not 500.
        const int64_t won = std::max(result(bettor, stakes), -bettor.account.Gold());
        bettor.account.Credit(Asset::Gold, won);
        m_results[chair] = won;
        m_bankerResult -= won;
    }
    if (m_banker) {
        // The bettors have been paid in full by now. A loss larger than the banker's gold takes
        // just that gold.
        m_bankerResult = std::max(m_bankerResult, -BankerGold());
        m_banker->account.Credit(Asset::Gold, m_bankerResult);
        m_results[m_banker->chair] = m_bankerResult;
    }
    ++m_bankerRounds;
    m_scoresDue = true;
}

int64_t BankerTable::ResultOf(const Player& player) const {
    const auto found = m_results.find(player.chair);
    return found == m_results.end() ? 0 : found->second;
}

void BankerTable::PushScores() {
    if (!std::exchange(m_scoresDue, false)) return;
    for (const auto& [chair, result] : m_results) PushScore(*AtChair(chair));
}

// --- The bank

void BankerTable::Apply(Player& player) {
    if (player.account.Gold() < kLeastBankerGold || std::ranges::count(m_queue, &player) > 0) return;
    m_queue.push_back(&player);
    for (Player* watcher : Watchers()) TellApplied(*watcher, player);
}

void BankerTable::Cancel(Player& player) {
    // The banker still has to settle this round, so the wish is kept until IsTermOver reads it in
    // BeginFree.
    if (&player == Banker() && m_status != kFree) {
        m_steppingDown = true;
        return;
    }
    LeaveQueue(player);
    if (m_status == kFree) FillBank();
}

bool BankerTable::IsTermOver() const {
    if (!m_banker) return false;
    // A waiting person ends a robot's term after the current round. The queue keeps its order, so
    // another robot ahead of that person still banks first. When a person banks, this is true but
    // has no effect.
    const bool personWaits = !std::ranges::all_of(m_queue, &Player::IsRobot);
    return m_steppingDown || m_bankerRounds >= rules.termRounds || BankerGold() < kLeastBankerGold ||
           (m_banker->IsRobot() && personWaits);
}

void BankerTable::LeaveQueue(Player& player) {
    if (std::erase(m_queue, &player) == 0) return;
    for (Player* watcher : Watchers()) TellCancelled(*watcher, player);
    if (&player != Banker()) return;
    m_banker = nullptr;
    m_bankerRounds = 0;
    m_steppingDown = false;
    // If others wait, FillBank announces the next banker, so just an empty bank is announced here.
    if (!m_queue.empty()) return;
    for (Player* watcher : Watchers()) TellBanker(*watcher);
}

void BankerTable::FillBank() {
    if (rules.systemBanker) return;
    std::vector<Player*> robots = Robots();
    Rng().Shuffle(robots);
    // The size is read anew for each robot because a successful Apply adds to it, while a robot
    // with too little gold is passed over. The banker counts towards the two.
    for (Player* robot : robots) {
        if (m_queue.size() < kRobotsInQueue) Apply(*robot);
    }
    if (m_banker || m_queue.empty()) return;

    m_banker = m_queue.front();
    LeaveSeat(*m_banker);
    for (Player* watcher : Watchers()) TellBanker(*watcher);
}

// --- Seats

bool BankerTable::TakeSeat(Player& player, int seat) {
    uint16_t* occupant = At(m_seats, seat);
    if (!occupant || *occupant != INVALID_CHAIR || &player == Banker()) return false;
    // Gives up the player's old seat. Done after the assignment, this would clear the new seat
    // too.
    std::ranges::replace(m_seats, player.chair, INVALID_CHAIR);
    *occupant = player.chair;
    for (Player* watcher : Watchers()) TellSeats(*watcher);
    return true;
}

void BankerTable::LeaveSeat(Player& player) {
    if (std::ranges::count(m_seats, player.chair) == 0) return;
    std::ranges::replace(m_seats, player.chair, INVALID_CHAIR);
    for (Player* watcher : Watchers()) TellSeats(*watcher);
}

void BankerTable::SeatRobots() {
    std::vector<Player*> standing = Robots();
    std::erase_if(standing, [this](const Player* robot) {
        return robot == Banker() || std::ranges::count(m_seats, robot->chair) > 0;
    });
    Rng().Shuffle(standing);
    for (int seat = 0; seat < rules.robotSeats && !standing.empty(); ++seat) {
        if (TakeSeat(*standing.back(), seat)) standing.pop_back();
    }
}

}  // namespace tidehall::practice
