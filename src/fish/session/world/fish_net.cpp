/*
 * Places a net where its bullet was, and on opening shows it and scales its circles to the screen.
 */
#include "fish/session/world/fish_net.h"

#include "engine/scene/component_type.h"
#include "fish/session/world/screen_projection.h"

namespace tidehall {

DEFINE_COMPONENT(FishNetInfo, Component, time, collders)

FishNet::FishNet(const Bullet& bullet, Handle<Node> model)
    : m_shot(bullet.Data()), m_model(std::move(model)), m_position(bullet.Position()) {
    m_info = m_model->GetComponent<FishNetInfo>();
    // A template without the component gets the defaults: three seconds of life and no circles, so
    // its net covers nothing.
    if (!m_info) m_info = m_model->AddComponent<FishNetInfo>();
    // Life counts from the hit, not from Open.
    m_endTime = Time::Now() + m_info->time;
}

void FishNet::Open() {
    m_isOpen = true;
    m_model->SetLocalPosition({m_position, 0});
    m_model->SetActive(true);
}

FCollider3D FishNet::CircleOf(const HitSphere& sphere, const ScreenProjection& view) const {
    const float scale = m_model->LocalScale().z;
    return view.Circle(m_position + sphere.centre * scale, sphere.radius * scale);
}

}  // namespace tidehall
