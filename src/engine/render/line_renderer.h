// Draws a ribbon through points, facing the camera. The sprite's width runs along it once.
#pragma once

#include <vector>

#include "engine/render/material.h"

namespace tidehall {

class LineRenderer : public Renderer {
    COMPONENT(LineRenderer)

public:
    void Draw(DrawList& list) override;

    int PositionCount() const { return static_cast<int>(m_positions.size()); }
    void SetPositionCount(int count);
    // A bad index is logged.
    Vec3 GetPosition(int index) const;
    void SetPosition(int index, Vec3 position);
    // In the same units as the points: the world's, unless `worldSpace` is off.
    void SetWidth(float width) { m_width = width; }

private:
    Vec3 HalfWidthAt(size_t index) const;

    std::vector<Vec3> m_positions{Vec3(0), Vec3(0)};
    float m_width = 1;
    bool m_worldSpace = true;
};

}  // namespace tidehall
