/*
 * Converts between Euler angles in degrees and quaternions, with the same order of turns both
 * ways.
 */
#include "engine/scene/geometry.h"

#include <glm/gtc/quaternion.hpp>

namespace tidehall {

Quat EulerToQuat(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    const Quat roll = glm::angleAxis(radians.z, Vec3(0, 0, 1));
    if (degrees.x == 0 && degrees.y == 0) return roll;
    return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * roll;
}

Vec3 QuatToEuler(const Quat& rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float sinPitch = std::clamp(-m[2][1], -1.f, 1.f);
    // With pitch at 90 degrees either way, y and z turn about one axis, so y takes the whole turn.
    const bool locked = std::abs(sinPitch) > 0.99999f;
    Vec3 degrees =
        kRadToDeg * Vec3(std::asin(sinPitch), locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]),
                         locked ? 0 : std::atan2(m[0][1], m[1][1]));
    for (int axis = 0; axis < 3; ++axis) {
        // -90 becomes 270, while -0.00005 stays and does not jump to almost 360.
        if (degrees[axis] < -1e-4f) degrees[axis] += 360;
    }
    return degrees;
}

}  // namespace tidehall
