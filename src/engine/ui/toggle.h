// A control that is on or off. Its child "On" is shown while it is on, and its child "Off" while it is not.
#pragma once

#include "engine/scene/action.h"
#include "engine/ui/control.h"

namespace tidehall {

class Toggle : public Control {
    COMPONENT(Toggle)

public:
    bool IsOn() const { return m_on; }
    // Tells the listeners only of a real change.
    void SetOn(bool on) { Switch(on, true); }
    void SetOnSilently(bool on) { Switch(on, false); }

    void OnPointerClick(const PointerEvent&) override;

    // Raised with the `change` action, which gets "true" or "false". The `select` action runs only on turning on, and
    // the `click` action at every tap, also on a tab that stays on.
    CallbackList<bool> onValueChanged;

protected:
    void OnCreate() override;

private:
    void Switch(bool on, bool notify);
    void ShowValue();

    bool m_on = false;
    Action m_change;
    Action m_select;
    Action m_click;
};

// Keeps at most one of the toggles below it on.
class ToggleGroup : public Component {
    COMPONENT(ToggleGroup)

public:
    // In the order of the template.
    std::vector<Handle<Toggle>> Toggles() const;
    // -1 when none is on.
    int SelectedIndex() const;
    void Select(int index);
    void SelectSilently(int index);

    // Raised with the `change` action, with the index of the toggle that turned on.
    CallbackList<int> onChanged;

private:
    friend class Toggle;

    Handle<Toggle> At(int index) const;
    void Announce();

    // Whether a click may turn the last one off.
    bool m_allowNone = false;
    Action m_change;
};

}  // namespace tidehall
