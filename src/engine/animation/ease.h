// The shapes that a movement can have.
#pragma once

#include "engine/scene/values.h"

namespace tidehall {

// The order is arithmetic, not just naming: after Linear, each family takes three places as in,
// out, in-out, and Eased divides by 3 to find its function. A new family needs all three, a
// function at the same place in kFamilies, and names in this order.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};
// clang-format off
ENUM_NAMES(Ease, "linear", "in-sine", "out-sine", "in-out-sine", "in-quad", "out-quad", "in-out-quad",
           "in-cubic", "out-cubic", "in-out-cubic", "in-quart", "out-quart", "in-out-quart",
           "in-expo", "out-expo", "in-out-expo", "in-back", "out-back", "in-out-back",
           "in-elastic", "out-elastic", "in-out-elastic", "in-bounce", "out-bounce", "in-out-bounce")
// clang-format on

// Exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace tidehall
