// How niuniu's cards, hands and history are shown.
#pragma once

#include <span>
#include <string>

#include "net/protocol/games/niuniu.h"

namespace tidehall::niuniu {

// The back for a byte that is no card.
std::string CardPicture(uint8_t card);

// Types that do not exist become CT_ERROR, which has no badge and beats nothing.
HandTypes KnownTypes(HandTypes types);

// The share of the rounds that the area won, cut to a whole percentage; 0 before the first round.
int WinPercent(std::span<const tagServerGameRecord> rounds, int area);

// For the totals line, which has room for 13 digits: anything else reads 0.
int64_t ShownTotal(int64_t amount);

}  // namespace tidehall::niuniu
