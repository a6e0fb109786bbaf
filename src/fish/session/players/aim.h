// The way a cannon points. Its angle is measured in the seat's own mirrored frame, where 0 is straight into the sea and
// a positive angle leans toward the nearer side of the screen, so that one number holds however the table is turned.
#pragma once

#include "engine/scene/geometry.h"

namespace tidehall {

struct Aim {
    // Degrees, as they travel on the wire.
    float angle = 0;
    // On the screen; a unit vector.
    Vec3 dir{0};
};

// `position` is where the seat is shown: 0 bottom left, 1 bottom right, 2 top right, 3 top left.
Aim AimAtAngle(int position, float angle);
// The angle runs from 0 up to 360. With no way to go, the cannon points straight ahead.
Aim AimAlong(int position, Vec2 way);

}  // namespace tidehall
