// Takes points and lengths of the bullet layer to the screen, as the game camera stands at one moment.
#pragma once

#include "fish/session/fish/f_collider.h"

namespace tidehall {

class ScreenProjection {
public:
    ScreenProjection();

    Vec3 Point(Vec2 point) const { return Vec3(m_toScreen * Vec4(point, 0, 1)); }
    FCollider3D Circle(Vec2 centre, float radius) const { return {Point(centre), radius * m_pixelsPerUnit}; }

private:
    Mat4 m_toScreen;
    float m_pixelsPerUnit;
};

}  // namespace tidehall
