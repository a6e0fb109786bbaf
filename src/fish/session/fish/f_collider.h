// A circle on the screen: the unit of every hit test.
#pragma once

#include "engine/scene/geometry.h"

namespace tidehall {

struct FCollider3D {
    // Pixels from the bottom left; z is the depth before the camera.
    Vec3 point{0};
    float radius = 0;
};

// Outlines it for this frame, for SceneConst::ShowCollider.
void DrawCircle(const FCollider3D& circle);

}  // namespace tidehall
