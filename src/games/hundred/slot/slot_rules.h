// The fruit slot's decisions: what the bet buttons do, which banner a win earns, and how a reel comes to rest.
#pragma once

#include <cstdint>
#include <optional>

namespace tidehall::slot {

struct Bet {
    int lineID = 1;
    int multiply = 1;
    // One line's bet. It already holds the multiplier.
    int64_t pledgeNum = 1000;

    int64_t Total() const;
    bool operator==(const Bet&) const = default;
};

// One more line if the gold covers it; after the last, one line again.
Bet WithNextLine(Bet bet, int64_t gold);
// All lines, at the highest multiplier that the gold covers.
Bet HighestBet(int64_t gold, int64_t baseScore);
// The next multiplier; after the last, or when the gold no longer covers the bet, the first again.
Bet WithNextMultiple(Bet bet, int64_t gold, int64_t baseScore);

enum class WinType { Win_jackpot, Win_Mega, Win_Small, Win_Big };

// By the sum of a spin's multiples.
std::optional<WinType> WinTypeOf(int multiples);

// Eases out and passes the goal a little before it settles.
float Settle(float t, float overshoot);

}  // namespace tidehall::slot
