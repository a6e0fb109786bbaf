// A value between two ends, shown along a track. Below the node, "Fill" is stretched up to the value and "Knob" is put
// at it, each within its parent's box. While not interactable it is a progress bar and takes no touches.
#pragma once

#include "engine/scene/action.h"
#include "engine/ui/control.h"

namespace tidehall {

class Slider : public Control, public DragHandler {
    COMPONENT(Slider)

public:
    float Value() const { return m_value; }
    // Keeps the value within the range, and tells the listeners only of a real change.
    void SetValue(float value);
    void SetValueSilently(float value);
    // The range 0 to `total` and the value at once.
    void SetProgress(double done, double total);
    // From 0 to 1; 0 for an empty range.
    float Fraction() const;

    bool TakesTouches() const override { return IsInteractable(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool AcceptsDrag(const PointerEvent&) override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;
    void OnFieldsChanged() override { ShowValue(); }

    // Raised with the `change` action.
    CallbackList<float> onValueChanged;

protected:
    void OnCreate() override;

private:
    void ShowValue();

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    bool m_vertical = false;
    Action m_change;
};

}  // namespace tidehall
