// The short announcements of the own player's skills and cannon level-ups.
#pragma once

#include "fish/session/views/fish_hud.h"

namespace tidehall::FishGameButtonEffects {

// An announcement that is still showing is not shown twice, and keeps its first end.
void Play(ButtonEffect effect, Vec3 position, int64_t amount);

}  // namespace tidehall::FishGameButtonEffects
