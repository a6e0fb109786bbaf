// Clips all on and below its node, and the touches on it, to the node's box; with a `shape`, to that sprite's outline.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/drawable.h"

namespace tidehall {

class Mask : public Drawable {
    COMPONENT(Mask)

public:
    // Lets what is drawn, though not touches, reach this far beyond the box's right edge.
    void SetRoomOnRight(float room) { m_roomOnRight = room; }

    bool IsGroup() const override { return true; }
    void Enclose(DrawList& list) override;

private:
    Sprite m_shape;
    float m_roomOnRight = 0;
};

}  // namespace tidehall
