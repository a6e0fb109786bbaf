/*
 * Converts a cannon's angle in the seat's frame to a direction on the screen and back, using the
 * seat's scale to mirror.
 */
#include "fish/session/players/aim.h"

#include "fish/session/scene/scene_const.h"

namespace tidehall {

Aim AimAtAngle(int position, float angle) {
    // A NaN or infinite angle would spoil the direction, so it then points straight ahead.
    const float turn = std::isfinite(angle) ? angle * kDegToRad : 0;
    return {angle, Vec3(-std::sin(turn), std::cos(turn), 0) * SceneConst::GetGunParentScale(position)};
}

Aim AimAlong(int position, Vec2 way) {
    const Vec2 local = Normalized(way) * Vec2(SceneConst::GetGunParentScale(position));
    if (local == Vec2(0)) return AimAtAngle(position, 0);
    const float angle = std::atan2(-local.x, local.y) * kRadToDeg;
    // An angle of -30 is returned as 330.
    return {angle < 0 ? angle + 360 : angle, Vec3(Normalized(way), 0)};
}

}  // namespace tidehall
