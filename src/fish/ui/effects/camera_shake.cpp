/*
 * Lowers the strength once a frame and sets camera and floor anew from their resting state, so
 * that jolts do not add up and a strength of 0 restores both.
 */
#include "fish/ui/effects/camera_shake.h"

#include "base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "fish/session/scene/scene_const.h"

namespace tidehall {
namespace {

// For each unit of intensity. The camera only rolls: without perspective a tilt would slide the layers apart.
constexpr float kRollDegrees = 3;
constexpr float kFloorSwell = 0.25f;

}  // namespace

DEFINE_COMPONENT(CameraShake, Component, m_intensity, m_decay)

void CameraShake::OnCreate() {
    m_camera = SceneConst::Instance().GameCamera->GetNode();
    m_moveTF = SceneConst::Instance().GameBack->Find("Swell");
    // Read once, so the camera has to be at rest when this is created.
    m_originPosition = m_camera->LocalPosition();
}

void CameraShake::OnUpdate() {
    if (m_shakeIntensity <= 0) return;
    // From 0.3 in steps of 0.005 it takes about 60 frames; the one that reaches 0 still displaces,
    // and so puts the camera back.
    m_shakeIntensity = std::max(0.f, m_shakeIntensity - m_decay);
    Displace(m_shakeIntensity);
}

void CameraShake::OnDisable() {
    m_shakeIntensity = 0;
    // No update follows that would put them back.
    if (m_camera && m_moveTF) Displace(0);
}

void CameraShake::Displace(float intensity) {
    Random& random = Random::Shared();
    const Vec3 jolt{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), 0};
    m_camera->SetLocalPosition(m_originPosition + jolt * intensity);
    m_camera->SetAngle(random.Range(-1.f, 1.f) * intensity * kRollDegrees);
    m_moveTF->SetLocalScale(1 + intensity * kFloorSwell);
}

}  // namespace tidehall
