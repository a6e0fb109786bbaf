// Positions and scales between the world and the screen, whose pixels start at the bottom left.
#pragma once

#include "engine/scene/geometry.h"

namespace tidehall {

class Camera;

namespace Common {
// Stands for "no position".
inline const Vec3 InvalidVec3{-10000, -10000, 0};
}  // namespace Common

namespace GTransform {

// A screen position's z is the distance in front of the camera.
Vec3 World2ScreenPos(Vec3 position, const Camera& camera);
Vec3 Screen2WorldPos(Vec3 position, const Camera& camera);
// Pixels to a world unit, at a world position.
float World2ScreenScale(Vec3 position, const Camera& camera);
// World units to a pixel, at a screen position.
float Screen2WorldScale(Vec3 position, const Camera& camera);

}  // namespace GTransform
}  // namespace tidehall
