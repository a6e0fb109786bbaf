/*
 * Switches a control on and off, alone or in a group where turning one on turns the rest off.
 * Clicks and setters go through Switch, which stores the value, shows it, turns off the siblings
 * and then, if asked, tells the listeners. The group stores no selection: it works it out from the
 * toggles below it each time.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(Toggle, Control, m_on, m_change, m_select, m_click)
DEFINE_COMPONENT(ToggleGroup, Component, m_allowNone, m_change)

void Toggle::OnCreate() {
    ShowValue();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    const Handle<ToggleGroup> group = GetNode().GetComponentInParent<ToggleGroup>();
    // In a group without m_allowNone, a click on the toggle that is on leaves it on, but the click
    // action below still runs.
    if (!m_on || !group || group->m_allowNone) SetOn(!m_on);
    if (IsAlive() && m_click) m_click.Invoke(GetNode());
}

void Toggle::Switch(bool on, bool notify) {
    // The new value is stored before anything else runs, so a listener that sets the same value
    // again ends here.
    if (std::exchange(m_on, on) == on) return;
    ShowValue();

    const Handle<ToggleGroup> group = on ? GetNode().GetComponentInParent<ToggleGroup>() : nullptr;
    if (group) {
        for (const Handle<Toggle>& other : group->Toggles()) {
            // Turning off looks up no group, so this goes one level deep. When notifying, the
            // others report "false" before this one reports "true".
            if (other && other.Get() != this) other->Switch(false, notify);
        }
    }
    if (!notify) return;

    // Each listener may destroy the window.
    onValueChanged(on);
    if (IsAlive() && m_change) m_change.Invoke(GetNode(), on ? "true" : "false");
    if (IsAlive() && on && m_select) m_select.Invoke(GetNode());
    if (group) group->Announce();
}

void Toggle::ShowValue() {
    if (const Handle<Node> on = GetNode().Find("On")) on->SetActive(m_on);
    if (const Handle<Node> off = GetNode().Find("Off")) off->SetActive(!m_on);
}

std::vector<Handle<Toggle>> ToggleGroup::Toggles() const {
    auto toggles = GetNode().GetComponentsInChildren<Toggle>();
    std::erase_if(toggles, [this](const Handle<Toggle>& toggle) {
        // A toggle under a nested group belongs to that nearer group and is dropped here.
        return toggle->GetNode().GetComponentInParent<ToggleGroup>().Get() != this;
    });
    return toggles;
}

int ToggleGroup::SelectedIndex() const {
    const auto toggles = Toggles();
    const auto selected = std::ranges::find_if(toggles, [](const Handle<Toggle>& toggle) { return toggle->IsOn(); });
    return selected == toggles.end() ? -1 : static_cast<int>(selected - toggles.begin());
}

Handle<Toggle> ToggleGroup::At(int index) const {
    const auto toggles = Toggles();
    return index >= 0 && index < std::ssize(toggles) ? toggles[index] : nullptr;
}

void ToggleGroup::Select(int index) {
    if (const Handle<Toggle> toggle = At(index)) toggle->SetOn(true);
}

void ToggleGroup::SelectSilently(int index) {
    if (const Handle<Toggle> toggle = At(index)) toggle->SetOnSilently(true);
}

void ToggleGroup::Announce() {
    const int index = SelectedIndex();
    if (index < 0) return;
    onChanged(index);
    if (IsAlive() && m_change) m_change.Invoke(GetNode(), std::to_string(index));
}

}  // namespace tidehall
