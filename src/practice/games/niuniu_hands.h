// The ranking of niuniu hands. Court cards count ten; three cards that make a multiple of ten are a niu, and the last
// digit of the other two is its points.
#pragma once

#include "net/protocol/games/niuniu.h"

namespace tidehall::practice {

struct RankedHand {
    // With a niu, its three cards come first.
    niuniu::Hand cards;
    niuniu::emCardType type;
};

RankedHand RankHand(niuniu::Hand cards);

// How many times the stake changes hands when a hand of this type wins.
int MultipleOf(niuniu::emCardType type);

}  // namespace tidehall::practice
