// The pictures and names of guilds and their gifts.
#pragma once

#include <cstdint>
#include <string>

#include "engine/assets/sprite.h"

namespace tidehall {

// A guild keeps its crest, since its number chooses it.
Sprite UnionCrest(uint32_t guildNumber);

// All three are empty for a type that this client does not know.
Sprite GiftIcon(uint8_t giftType);
std::string GiftName(uint8_t giftType);
std::string GiftLabel(uint8_t giftType);

}  // namespace tidehall
