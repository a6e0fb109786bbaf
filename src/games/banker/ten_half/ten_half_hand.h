// A ten-and-a-half hand as the server states it, and the pictures and voice line that go with it.
#pragma once

#include <string>

#include "net/protocol/games/ten_half.h"

namespace tidehall::sdb {

inline const std::string kFolder = "Assets/MiniGame/MinGame_SDB/";

struct HandValue {
    int count = 0;
    int halfPoints = 0;

    // The paths of its points pictures. The result's is the same for the banker's hand and the own, since each
    // picture names the hand: "天王" is five cards making ten and a half, "五小" five cards short of it.
    std::string TablePicture(bool isBankers) const;
    std::string ResultPicture() const;
    // From 0 to 23.
    int VoiceLine() const;
};

// Card 0 is the back.
std::string CardPicture(uint8_t card);

}  // namespace tidehall::sdb
