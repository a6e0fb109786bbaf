/*
 * Computes bets, banners and the reel's easing from its arguments alone, with no state kept
 * between calls.
 */
#include "games/hundred/slot/slot_rules.h"

#include <algorithm>

#include "base/checked.h"
#include "net/protocol/games/fruit_slot.h"

namespace tidehall::slot {
namespace {

// Sums of 1 to 25 are small, 26 to 100 mega, and from 101 big.
constexpr int kLeastMegaWin = 26;
constexpr int kLeastBigWin = 101;

Bet AtMultiple(int lines, int multiple, int64_t baseScore) {
    return {lines, multiple, MultiplyMoney(baseScore, multiple)};
}

}  // namespace

int64_t Bet::Total() const {
    return MultiplyMoney(pledgeNum, lineID);
}

Bet WithNextLine(Bet bet, int64_t gold) {
    Bet next = bet;
    next.lineID = bet.lineID % Max_line + 1;
    // One line is accepted whatever the gold, so the cycle can always wrap; any other unaffordable
    // step returns the old bet.
    return next.lineID == 1 || next.Total() <= gold ? next : bet;
}

Bet HighestBet(int64_t gold, int64_t baseScore) {
    // A base score of zero would divide by zero, so it counts as covering nothing.
    const int64_t covered = baseScore > 0 ? gold / Max_line / baseScore : 0;
    return AtMultiple(Max_line, static_cast<int>(std::clamp<int64_t>(covered, 0, kMostMultiple)), baseScore);
}

Bet WithNextMultiple(Bet bet, int64_t gold, int64_t baseScore) {
    return AtMultiple(bet.lineID, bet.Total() > gold ? 1 : bet.multiply % kMostMultiple + 1, baseScore);
}

std::optional<WinType> WinTypeOf(int multiples) {
    if (multiples <= 0) return std::nullopt;
    if (multiples >= kLeastBigWin) return WinType::Win_Big;
    return multiples >= kLeastMegaWin ? WinType::Win_Mega : WinType::Win_Small;
}

float Settle(float t, float overshoot) {
    const float left = t - 1;
    // Gives 0 at t = 0 and 1 at t = 1; an overshoot of 0.4 peaks near 1.005 at about t = 0.81.
    return left * left * ((overshoot + 1) * left + overshoot) + 1;
}

}  // namespace tidehall::slot
