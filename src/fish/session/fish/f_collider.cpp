/*
 * Outlines a hit circle with twenty straight lines.
 */
#include "fish/session/fish/f_collider.h"

#include "engine/render/debug_draw.h"

namespace tidehall {

void DrawCircle(const FCollider3D& circle) {
    constexpr int kSides = 20;
    const auto corner = [&](int i) {
        // Corners lie 18 degrees apart, and corner 20 falls on corner 0, which closes the ring.
        const float angle = 2 * kPi * static_cast<float>(i) / kSides;
        return Vec2(circle.point) + Vec2(std::cos(angle), std::sin(angle)) * circle.radius;
    };
    for (int i = 0; i < kSides; ++i) DebugDraw::Instance().Line(corner(i), corner(i + 1), Color());
}

}  // namespace tidehall
