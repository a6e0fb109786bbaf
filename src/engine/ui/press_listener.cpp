/*
 * Turns pointer events and frame updates into Down, Held and Up reports, which reach the callbacks
 * before the action.
 */
#include "engine/ui/press_listener.h"

#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(PressListener, Component, m_press)

PressListener& PressListener::On(Node& node) {
    PressListener* listener = node.FindComponent<PressListener>();
    return listener ? *listener : node.AddComponent<PressListener>();
}

void PressListener::OnPointerDown(const PointerEvent&) {
    m_pressed = true;
    Report(PressState::Down);
}

void PressListener::OnUpdate() {
    if (m_pressed) Report(PressState::Held);
}

void PressListener::Release() {
    // The flag is cleared before reporting, so a lift followed by disabling gives a single Up.
    if (std::exchange(m_pressed, false)) Report(PressState::Up);
}

void PressListener::Report(PressState state) {
    onPress(state);
    if (IsAlive() && m_press) m_press.Invoke(GetNode(), std::to_string(static_cast<int>(state)));
}

}  // namespace tidehall
