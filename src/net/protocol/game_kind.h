// The kinds of game, as server lists and join requests number them, and the multiplier of a cannon level.
#pragma once

#include <algorithm>
#include <cstdint>

#include "net/protocol/constants.h"

namespace tidehall {

struct ERoomStateIng {
    enum Kind : uint16_t {
        OneHUndredNiuniu = 104,
        SGLB = 201,
        HLZZ = 301,
        CarRace = 605,
        TenThirty = 1202,
        Fishing = 2808,
    };
};

// A level outside the table counts as the nearest one in it.
constexpr int32_t CannonMultiple(int64_t level) {
    return LELTOMUL[static_cast<size_t>(std::clamp<int64_t>(level, 0, LELTOMUL.size() - 1))];
}

}  // namespace tidehall
