/*
 * Fades a fish's rim colour in and out once per hit, switching itself off at the end.
 */
#include "fish/session/fish/be_attacked_shine.h"

#include "engine/scene/component_type.h"
#include "fish/session/fish/fish_body.h"

namespace tidehall {

DEFINE_COMPONENT(BeAttackedShine, Component)

void BeAttackedShine::ResetToFadeColor(Color color, float time) {
    m_color = color;
    m_time = time;
    m_elapsed = 0;
    SetEnabled(true);
}

void BeAttackedShine::OnUpdate() {
    if (m_elapsed >= 2 * m_time) return SetEnabled(false);
    // With a time of 0.2, the weight of white is 1 at the start, 0 at 0.2 and 1 again at 0.4.
    Show(Lerp(m_color, Color(), std::abs(m_elapsed / m_time - 1)));
    m_elapsed += Time::Delta();
}

void BeAttackedShine::Show(Color color) const {
    GetNode().Visit([&](const Node& node) {
        if (FishBody* body = node.FindComponent<FishBody>()) body->SetRimColor(color);
    });
}

}  // namespace tidehall
