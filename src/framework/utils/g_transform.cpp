#include "framework/utils/g_transform.h"

#include "engine/render/camera.h"

namespace tidehall::GTransform {

Vec3 World2ScreenPos(Vec3 position, const Camera& camera) {
    return camera.WorldToScreen(position);
}

Vec3 Screen2WorldPos(Vec3 position, const Camera& camera) {
    return camera.ScreenToWorld(position);
}

// Cameras are orthographic, so the scale is the same everywhere.
float World2ScreenScale(Vec3, const Camera& camera) {
    return camera.PixelsPerUnit();
}

float Screen2WorldScale(Vec3, const Camera& camera) {
    return 1 / camera.PixelsPerUnit();
}

}  // namespace tidehall::GTransform
