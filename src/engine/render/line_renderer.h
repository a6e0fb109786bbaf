// Draws a ribbon through points, facing the camera. The sprite's width runs along it once.
#pragma once

#include <vector>

#include "engine/render/material.h"

namespace tidehall {

class LineRenderer : public Renderer {
    COMPONENT(LineRenderer)

public:
    void Draw(DrawList& list) override;

    // A bad index is logged.
    void SetPosition(int index, Vec3 position);

private:
    Vec3 HalfWidthAt(size_t index) const;

    std::vector<Vec3> m_positions{Vec3(0), Vec3(0)};
    // In the same units as the points: the world's, unless `worldSpace` is off.
    float m_width = 1;
    bool m_worldSpace = true;
};

}  // namespace tidehall
