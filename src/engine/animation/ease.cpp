/*
 * Shapes a progress from 0 to 1 by looking up one "in" function for each family and deriving the
 * "out" and "in-out" forms from it.
 */
#include "engine/animation/ease.h"

namespace tidehall {
namespace {

float BounceOut(float t) {
    constexpr float kGravity = 7.5625f, kSpan = 2.75f;
    // Neighbouring arcs meet at a height of 1, and the last one ends there: at t = 1 it gives
    // 0.015625 + 0.984375.
    const auto arc = [&](float centre, float floor) { return kGravity * std::pow(t - centre / kSpan, 2.f) + floor; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// The "in" form of each family, in the order of Ease; the other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Eased(Ease ease, float t) {
    // The ends return early because some families miss them: the exponential one gives 2^-10 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
    // OutCubic is 8, so index 7 picks family 2 and form 1.
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace tidehall
