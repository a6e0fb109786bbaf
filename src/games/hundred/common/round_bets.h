// The bets of one round at a hundred-player table, and the rules that turn amounts into chips.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "net/protocol/constants.h"

namespace tidehall {

// Where chips fly from and to. The seats come first, by their numbers.
enum Place { kCrowdPlace = MAX_OCCUPY_SEAT_COUNT, kOwnPlace, kBankerPlace, kPlaceCount };

// How many chips stand for a bet: its first digit for each digit beyond the second.
int ChipCount(int64_t amount);

struct AreaBets {
    int64_t all = 0;
    int64_t own = 0;
    // How many chips came from each Place, so that winnings can go back the same way.
    std::array<int, kPlaceCount> chips{};

    int ChipTotal() const;
};

struct RoundBets {
    explicit RoundBets(int areaCount = 0) : areas(areaCount) {}

    void Add(int area, int64_t amount, bool isOwn);
    int64_t OwnTotal() const;

    std::vector<AreaBets> areas;
    int64_t total = 0;
    // What the banker can still take.
    int64_t capacity = 0;
};

}  // namespace tidehall
