// Where a tooltip's bubble goes, so that it points at its control and stays on the screen.
#pragma once

#include "engine/scene/geometry.h"

namespace tidehall {

// In the canvas's coordinates, whose origin is the middle of the screen.
struct BubblePlace {
    enum class Kind { Side, Upright };

    Kind kind = Kind::Side;
    Vec2 position{0};
    // -1 on the axis along which the bubble is mirrored. Unmirrored, it lies left of the control or above it.
    Vec2 mirror{1};
};

struct BubbleRoom {
    Vec2 screen;
    Vec2 sideBubble;
    float uprightBubbleWidth;
};

BubblePlace PlaceBubble(Vec2 control, float controlWidth, const BubbleRoom& room);

}  // namespace tidehall
