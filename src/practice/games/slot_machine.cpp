#include "practice/games/slot_machine.h"

#include <numeric>

#include "base/checked.h"
#include "net/protocol/games/hundred.h"
#include "net/protocol/records/room.h"
#include "practice/room/rooms.h"

namespace tidehall::practice {

using namespace slot;

namespace {

using Line = std::array<int, RESULT_Horizontal>;

// The row that each line takes on each reel.
constexpr std::array<Line, Max_line> kLines = {{{1, 1, 1, 1, 1},
                                                {2, 2, 2, 2, 2},
                                                {0, 0, 0, 0, 0},
                                                {2, 1, 0, 1, 2},
                                                {0, 1, 2, 1, 0},
                                                {2, 2, 1, 0, 0},
                                                {0, 0, 1, 2, 2},
                                                {1, 2, 1, 0, 1},
                                                {1, 0, 1, 2, 1}}};
constexpr std::array<int, RESULT_COUNT> kWeights = {14, 12, 11, 9, 7, 6, 5, 4, 3, 3, 2, 2, 3, 7};
// For three in a row from the left.
constexpr std::array<int, RESULT_COUNT> kPays = {4, 5, 6, 8, 10, 12, 15, 20, 25, 30, 40, 50, 0, 50};
constexpr std::array<int, RESULT_Horizontal + 1> kLengthFactors = {0, 0, 0, 1, 3, 10};
constexpr int kShortestRun = 3;
constexpr int kFreeSpinsWon = 5;
constexpr int kJackpotShareOfBet = 50;  // one part in so many
constexpr int kJackpotShareWon = 10;

struct Run {
    uint8_t kind = SlotMachine::kWild;
    int length = 0;
};

Run RunAlong(const ReelGrid& grid, const Line& line) {
    Run run;
    for (; run.length < RESULT_Horizontal; ++run.length) {
        const uint8_t symbol = grid[run.length][line[run.length]];
        if (symbol == SlotMachine::kWild) continue;
        if (symbol == SlotMachine::kFreeSpin || (run.kind != SlotMachine::kWild && symbol != run.kind)) break;
        run.kind = symbol;
    }
    return run;
}

// Marks the winning lines in the result. True when one of them is five sevens.
bool MarkLines(CMD_S_StartGame_End& result, int lines) {
    bool isJackpot = false;
    for (int line = 0; line < lines; ++line) {
        const Run run = RunAlong(result.cbTableCardArray, kLines[line]);
        if (run.length < kShortestRun) continue;
        result.isHitLine[line] = 1;
        result.wHitResult[run.kind] += kPays[run.kind] * kLengthFactors[run.length];
        for (int reel = 0; reel < run.length; ++reel) result.isHitAre[reel][kLines[line][reel]] = 1;
        isJackpot |= run.kind == SlotMachine::kSeven && run.length == RESULT_Horizontal;
    }
    return isJackpot;
}

bool WinsFreeSpins(const ReelGrid& grid) {
    int count = 0;
    for (const Column& column : grid) count += std::ranges::count(column, SlotMachine::kFreeSpin);
    return count >= kShortestRun;
}

}  // namespace

SlotMachine::SlotMachine(const TableSetup& setup) : Table(setup) {
    On(this, MDM_GF_GAME, SUB_C_START_GAME,
       [this](Player& player, const CMD_C_StartGame& bet) { OnSpin(player, bet); });
}

void SlotMachine::OnGameOption(Player& player) {
    player.Send(MDM_GF_FRAME, SUB_GF_GAME_STATUS, CMD_GF_GameStatus{.cbGameStatus = GAME_STATUS_PLAY});
    player.Send(MDM_GF_FRAME, SUB_GF_GAME_SCENE, CMD_S_StatusPlay{{}, player.account.Gold(), m_jackpot, kBaseScore});
}

ReelGrid SlotMachine::DrawGrid() {
    if (nextGrid) return *std::exchange(nextGrid, std::nullopt);
    ReelGrid grid{};
    for (Column& column : grid) {
        for (uint8_t& symbol : column) {
            int ticket = Rng().Range(0, std::accumulate(kWeights.begin(), kWeights.end(), 0));
            while ((ticket -= kWeights[symbol]) >= 0) ++symbol;
        }
    }
    return grid;
}

void SlotMachine::OnSpin(Player& player, CMD_C_StartGame bet) {
    const bool isFree = m_freeSpins > 0;
    if (isFree) bet = m_paidBet;
    const int64_t lineBet = kBaseScore * bet.cbJettonMultiple;
    const int64_t cost = isFree ? 0 : lineBet * bet.cbJettonLine;
    const bool isAllowed =
        bet.cbJettonLine >= 1 && bet.cbJettonLine <= Max_line && bet.cbJettonMultiple <= kMostMultiple;
    if (!isAllowed || lineBet == 0 || !player.account.Debit(Asset::Gold, cost)) {
        const auto reason = isAllowed ? hundred::Fail_NotEnough : hundred::Fail_Limit_P;
        return player.Send(MDM_GF_GAME, SUB_S_PLACE_JETTON_FAIL, hundred::CMD_S_PlaceJettonFail{.bFailType = reason});
    }
    m_paidBet = bet;
    m_jackpot += cost / kJackpotShareOfBet;

    CMD_S_StartGame_End result{.cbTableCardArray = DrawGrid()};
    if (MarkLines(result, bet.cbJettonLine)) result.lUserGetJackpot = m_jackpot / kJackpotShareWon;
    m_jackpot -= result.lUserGetJackpot;
    m_freeSpins += (WinsFreeSpins(result.cbTableCardArray) ? kFreeSpinsWon : 0) - (isFree ? 1 : 0);

    const int64_t won = lineBet * std::accumulate(result.wHitResult.begin(), result.wHitResult.end(), 0);
    player.account.Credit(Asset::Gold, won + result.lUserGetJackpot);
    result.subjoin_Time = Saturate<uint16_t>(m_freeSpins);
    result.lUserWinScore = won + result.lUserGetJackpot - cost;
    result.lUserMaxScore = player.account.Gold();
    result.lCurJackpot = m_jackpot;
    player.Send(MDM_GF_GAME, SUB_S_START_GAME_END, result);
}

void AddSlotRoom(Server& server) {
    server.Get<Rooms>().Add<SlotMachine>({.kind = ERoomStateIng::SGLB, .name = "水果拉霸", .chairs = 1});
}

}  // namespace tidehall::practice
