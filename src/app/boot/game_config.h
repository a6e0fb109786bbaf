// The scene profiles: how many frames a second each kind of screen is given.
#pragma once

#include "engine/scene/frame_time.h"

namespace tidehall::GameConfig {

enum SceneTypeConfig { Hall, Fishing, Others };

constexpr int kHallFrameRate = 40;
constexpr int kFishingFrameRate = 80;

// Others leaves the rate as it is.
inline void SetConfig(SceneTypeConfig scene) {
    if (scene != Others) Time::SetTargetFrameRate(scene == Hall ? kHallFrameRate : kFishingFrameRate);
}

}  // namespace tidehall::GameConfig
