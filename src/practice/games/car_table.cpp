/*
 * Plays the car race as a banker game: a drawn slot names the winning area, whose stakes return
 * their multiple while all others are lost. CloseBetting draws, settles and enters the end phase
 * before it fills the end record, since the results in it come from Settle. ResultOfStakes gives
 * one player's result or, fed with the table's totals, what the banker would lose.
 */
#include "practice/games/car_table.h"

#include <algorithm>

#include "practice/room/rooms.h"

namespace tidehall::practice {

using namespace car;
using namespace hundred;

namespace {

constexpr int kEndSeconds = 26;
// Two seats stay free for people.
constexpr int kRobotSeats = 4;
// What an area returns for each unit staked, the stake included.
constexpr std::array<int, kAreaCount> kMultiples{40, 30, 20, 10, 5, 5, 5, 5};
// When this area wins, the house adds a person's stake on it once more.
constexpr int kJackpotArea = 0;

// The multiple includes the stake, so all stakes come off: 100 on area 0 and 50 on area 1, with
// area 0 winning, give 100 × 40 - 150 = 3850.
int64_t ResultOfStakes(const Stakes& stakes, int winner) {
    return stakes[winner] * kMultiples[winner] - SumMoney(stakes);
}

}  // namespace

void CarTable::AddRoom(Server& server) {
    server.Get<Rooms>().Add<CarTable>({.kind = ERoomStateIng::CarRace,
                                       .name = "豪车漂移",
                                       .chairs = MAX_CHAIR,
                                       .robots = 18,
                                       .robotGold = 300'000'000});
}

CarTable::CarTable(const TableSetup& setup)
    : HundredTable(setup, {.areas = kAreaCount, .chips = {kChips.begin(), kChips.end()}, .robotSeats = kRobotSeats},
                   0) {}

int64_t CarTable::BankerRisk(const Stakes& totals) const {
    // One area wins, so the risk is the worst single outcome and not a sum. Totals of 100 on area
    // 0 and 1000 on area 4 could cost 2900 or 3900, so the risk is 3900.
    int64_t worst = 0;
    for (int area = 0; area < kAreaCount; ++area) worst = std::max(worst, ResultOfStakes(totals, area));
    return worst;
}

uint8_t CarTable::DrawSlot() {
    if (nextSlot) return *std::exchange(nextSlot, std::nullopt);
    // Draws a slot evenly and keeps it with a chance of 1 in (multiple × the area's slot count),
    // or else draws again. The count cancels out, so an area with multiple 10 wins half as often
    // as one with 5, however many slots each has.
    for (;;) {
        const int slot = Rng().Range(0, kSlotCount);
        const int area = resultTransition[slot];
        if (Rng().Chance(1.0 / (kMultiples[area] * std::ranges::count(resultTransition, area)))) return slot;
    }
}

void CarTable::CloseBetting() {
    m_lastSlot = DrawSlot();
    const int winner = resultTransition.at(m_lastSlot);
    Settle([winner](const Player&, const Stakes& stakes) { return ResultOfStakes(stakes, winner); });
    EnterPhase(GAME_SCENE_GAME_END, kEndSeconds, {this, &CarTable::BeginFree});

    CMD_S_GameEnds end{.cbTimeLeave = kEndSeconds,
                       .cbTableCardArray = m_lastSlot,
                       .lBankerWinScore = BankerResult(),
                       .nBankerTime = BankerRounds()};
    end.bWinMen[winner] = 1;
    for (Player* watcher : Watchers()) {
        end.lUserWinScore = ResultOf(*watcher);
        // Paid on top of Settle, and part of neither ResultOf nor the banker's result: 100 on area
        // 0 wins 3900 there and 100 here. The ledger keeps the stakes until BeginFree.
        end.lUserGetJackpot = winner == kJackpotArea ? StakesOf(*watcher)[winner] : 0;
        watcher->account.Credit(Asset::Gold, end.lUserGetJackpot);
        watcher->Send(MDM_GF_GAME, SUB_S_GAME_END, end);
    }
}

void CarTable::TellScene(Player& to) {
    if (Status() == kFree) return to.Send(MDM_GF_FRAME, SUB_GF_GAME_SCENE, CommonScene<CMD_S_StatusFrees>(to));
    auto scene = CommonScene<CMD_S_StatusPlays>(to);
    scene.cbGameStatus = Status();
    // During betting this is still the slot of the round before.
    scene.cbTableCardArray = m_lastSlot;
    std::ranges::copy(Totals(), scene.lAllJettonScore.begin());
    std::ranges::copy(StakesOf(to), scene.lUserJettonScor.begin());
    to.Send(MDM_GF_FRAME, SUB_GF_GAME_SCENE, scene);
}

void CarTable::TellFree(Player& to) {
    to.Send(MDM_GF_GAME, SUB_S_GAME_FREE, CMD_S_GameFrees{.cbTimeLeave = TimeLeft()});
}

void CarTable::TellBetting(Player& to) {
    to.Send(MDM_GF_GAME, SUB_S_GAME_START, CommonStart<CMD_S_GameStarts>(to));
}

void CarTable::TellBet(Player& to, const Player& bettor, int area, int64_t amount) {
    to.Send(MDM_GF_GAME, SUB_S_PLACE_JETTON,
            CMD_S_PlaceJettons{.wChairID = bettor.chair,
                               .cbJettonArea = static_cast<uint8_t>(area),
                               .lJettonScore = amount,
                               .cbAndroid = bettor.IsRobot()});
}

void CarTable::TellApplied(Player& to, const Player& applicant) {
    to.Send(MDM_GF_GAME, SUB_S_APPLY_BANKER,
            CMD_S_ApplyBankers{.wApplyUser = applicant.chair,
                               .dwApplyUserUserID = applicant.account.userId,
                               .isAndroid = applicant.IsRobot()});
}

}  // namespace tidehall::practice
