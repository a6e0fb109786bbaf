// The base of what the player operates.
#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/pointer.h"

namespace tidehall {

class Control : public Drawable, public PressHandler {
    COMPONENT(Control)

public:
    // A control that is not interactable does nothing, yet still keeps touches from what lies behind it. All on and
    // below its node is then grey, unless `greyWhenDisabled` is false.
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool IsInteractable() const { return m_interactable; }

    bool IsGroup() const override { return !m_interactable && m_greyWhenDisabled; }
    void Enclose(DrawList& list) override;

private:
    bool m_interactable = true;
    bool m_greyWhenDisabled = true;
};

}  // namespace tidehall
