/*
 * Takes one snapshot of the game camera and the bullet layer's place, so a later camera move needs
 * a new object.
 */
#include "fish/session/world/screen_projection.h"

#include "engine/render/camera.h"
#include "fish/session/scene/scene_const.h"

namespace tidehall {

ScreenProjection::ScreenProjection() {
    const SceneConst& scene = SceneConst::Instance();
    m_toScreen = scene.GameCamera->WorldToScreenMatrix() * scene.BulletParent->WorldMatrix();
    m_pixelsPerUnit = scene.GameCamera->PixelsPerUnit();
}

}  // namespace tidehall
