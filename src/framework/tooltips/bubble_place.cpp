#include "framework/tooltips/bubble_place.h"

namespace tidehall {
namespace {

constexpr float kGap = 5;
// An upright bubble keeps this share of its width between its middle and the control's.
constexpr float kUprightReach = 0.4f;

}  // namespace

BubblePlace PlaceBubble(Vec2 control, float controlWidth, const BubbleRoom& room) {
    const Vec2 half = room.screen / 2.f;
    const Vec2 outward(control.x > 0 ? 1 : -1, control.y > 0 ? 1 : -1);

    const bool fitsBeside = half.y - std::abs(control.y) > room.sideBubble.y / 2;
    if (!fitsBeside && std::abs(control.x) < half.x / 2) {
        const float y = control.y - outward.y * (kGap + room.uprightBubbleWidth * kUprightReach);
        return {BubblePlace::Kind::Upright, {control.x, y}, {1, -outward.y}};
    }

    const float toEdge = half.x - std::abs(control.x) - controlWidth / 2 - kGap;
    const float side = room.sideBubble.x < toEdge ? outward.x : -outward.x;
    const float x = control.x + side * (controlWidth / 2 + kGap + room.sideBubble.x / 2);
    const float y = fitsBeside ? control.y : outward.y * (half.y - room.sideBubble.y / 2);
    return {BubblePlace::Kind::Side, {x, y}, {-side, 1}};
}

}  // namespace tidehall
