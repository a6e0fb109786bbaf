// The world's fixed step, and the logic screen in which paths are laid out.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/scene/geometry.h"

namespace tidehall {

constexpr float kStepSeconds = 0.025f;
constexpr Vec2 kLogicSize{960, 640};

// A half goes to the even neighbour. Values that no int holds are brought into range.
inline int RoundToEven(float value) {
    constexpr float kLimit = 1e9f;
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp(value, -kLimit, kLimit)));
}

// In single precision, so that every client rounds alike.
inline int SecondsToSteps(float seconds) {
    return RoundToEven(seconds / kStepSeconds);
}

}  // namespace tidehall
