// Names a pai-gow hand, for its picture and for the flashing of the best two. The server decides who has won.
#pragma once

#include <string>

#include "net/protocol/games/pai_gow.h"

namespace tidehall::hlzz {

// The classes from 1 to 19 are the named hands, the best first.
constexpr int CT_POINT = 20;

int CardType(const Hand& hand);
// "zzb" or "dian_7": what follows "text_" in the name of the hand's picture.
std::string HandName(const Hand& hand);
// Higher is better.
int RankKey(const Hand& hand);

// The archive paths of a tile's picture, small ("Card") or large ("DrawCard"), and of a hand's name. Tile 0 is the
// back.
std::string TilePicture(std::string_view folder, uint8_t tile);
std::string HandPicture(const Hand& hand);

// The first die and the second.
std::array<int, 2> ReturnPoint(uint16_t dice);
int PositionOfHand(int hand, uint16_t dice);
// The table positions of the best and the second best hand. Of equal hands the later one stands for both.
std::array<int, 2> FlashingPositions(const Hands& hands, uint16_t dice);

}  // namespace tidehall::hlzz
