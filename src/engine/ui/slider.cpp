/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and the knob. Touches,
 * drags and progress all go through SetValue, which clamps and redraws before telling anyone.
 */
#include "engine/ui/slider.h"

#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"

namespace tidehall {

DEFINE_COMPONENT(Slider, Control, m_value, m_min, m_max, m_wholeNumbers, m_vertical, m_change)

void Slider::OnCreate() {
    SetValueSilently(m_value);
}

void Slider::SetValueSilently(float value) {
    if (m_wholeNumbers) value = std::round(value);
    // The comparison is put this way round so that NaN ends up at m_min.
    m_value = value > m_min ? std::min(value, m_max) : m_min;
    ShowValue();
}

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueSilently(value);
    // Compared after clamping, so dragging on past an end stays quiet.
    if (m_value == before) return;
    onValueChanged(m_value);
    if (!IsAlive() || !m_change) return;
    m_change.Invoke(GetNode(), m_wholeNumbers ? std::to_string(std::llround(m_value)) : std::to_string(m_value));
}

void Slider::SetProgress(double done, double total) {
    m_min = 0;
    m_max = static_cast<float>(std::max(total, 0.0));
    // The range must be set first, as it clamps the value. Going from 5 of 10 to 5 of 20 moves the
    // fill to a quarter without raising a change.
    SetValue(static_cast<float>(done));
}

float Slider::Fraction() const {
    return m_max > m_min ? Clamp01((m_value - m_min) / (m_max - m_min)) : 0;
}

void Slider::OnDrag(const PointerEvent& event) {
    const Handle<Node> knob = GetNode().Search("Knob");
    const Node& track = knob ? *knob->Parent() : GetNode();
    const Rect box = track.LocalRect();
    const int axis = m_vertical ? 1 : 0;
    // May lie outside 0 to 1; SetValue clamps the result. On a track from -100 to 100, a touch at
    // 50 gives 0.75.
    const float fraction = (ScreenToLocal(track, event.position)[axis] - box.min[axis]) / box.Size()[axis];
    SetValue(Lerp(m_min, m_max, fraction));
}

void Slider::ShowValue() {
    const int axis = m_vertical ? 1 : 0;
    const auto moved = [&](Vec2 anchor) {
        anchor[axis] = Fraction();
        return anchor;
    };
    if (const Handle<Node> fill = GetNode().Search("Fill")) {
        fill->SetAnchors(fill->AnchorMin(), moved(fill->AnchorMax()));
        fill->SetActive(Fraction() > 0);
    }
    if (const Handle<Node> knob = GetNode().Search("Knob")) {
        knob->SetAnchors(moved(knob->AnchorMin()), moved(knob->AnchorMax()));
    }
}

}  // namespace tidehall
