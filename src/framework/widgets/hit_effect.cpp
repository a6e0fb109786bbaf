#include "framework/widgets/hit_effect.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(HitEffect, Component, m_marker)

void HitEffect::OnUpdate() {
    const Finger* finger = Input::Instance().Primary();
    if (!finger || !finger->down) return;
    const Vec3 point = Camera::For(GetNode())->ScreenToWorld({finger->position, 0});
    m_marker->SetWorldPosition({Vec2(point), GetNode().WorldPosition().z});
    m_marker->SetActive(false);
    m_marker->SetActive(true);
}

}  // namespace tidehall
