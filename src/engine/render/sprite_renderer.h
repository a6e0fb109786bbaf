// Draws a sprite about its pivot. It fills the node's size if the node has one, else it takes its own.
#pragma once

#include "engine/render/material.h"

namespace tidehall {

class SpriteRenderer : public Renderer {
    COMPONENT(SpriteRenderer)

public:
    void Draw(DrawList& list) override;

    // In the node's coordinates.
    Rect Bounds() const;

private:
    float m_pixelsPerUnit = 1;
};

}  // namespace tidehall
