/*
 * Shrinks a button while it is held and runs its click. A press stores the resting scale; release
 * and disabling both end in Relax, which empties that store first, so a second call does nothing.
 */
#include "engine/ui/button.h"

#include "engine/scene/component_type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tidehall {

DEFINE_COMPONENT(Button, Control, m_click, m_sound, m_pressScale)

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    EventSystem::Instance().OnButtonClick(*this);
    if (IsAlive() && m_click) m_click.Invoke(GetNode());
    onClick();
}

Handle<Image> Button::GetImage() const {
    return GetComponent<Image>();
}

void Button::OnPointerDown(const PointerEvent&) {
    // A second press during a hold would take the shrunken scale for the resting one.
    if (!IsInteractable() || m_restScale) return;
    m_restScale = GetNode().LocalScale();
    GetNode().SetLocalScale(*m_restScale * m_pressScale);
}

void Button::OnPointerUp(const PointerEvent&) {
    Relax();
}

void Button::OnPointerClick(const PointerEvent&) {
    Click();
}

// The event system's Tell skips a button that is hidden while held, so no OnPointerUp would
// restore its scale.
void Button::OnDisable() {
    Relax();
}

void Button::Relax() {
    // If an animation has scaled the button meanwhile, it has the last word.
    const std::optional<Vec3> rest = std::exchange(m_restScale, {});
    if (rest && GetNode().LocalScale() == *rest * m_pressScale) GetNode().SetLocalScale(*rest);
}

}  // namespace tidehall
