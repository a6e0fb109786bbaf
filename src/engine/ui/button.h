// A control that is clicked. It shrinks a little while it is held.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/action.h"
#include "engine/ui/control.h"

namespace tidehall {

class Image;

class Button : public Control {
    COMPONENT(Button)

public:
    // As if the player had clicked; nothing happens unless it is shown and interactable.
    void Click();

    // The picture on the button's own node.
    Handle<Image> GetImage() const;
    // Writes to the first text on or below the node.
    // The `sound` attribute, for whoever listens to EventSystem::OnButtonClick.
    const std::string& Sound() const { return m_sound; }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;

    CallbackList<> onClick;

protected:
    void OnDisable() override;

private:
    void Relax();

    Action m_click;
    std::string m_sound;
    float m_pressScale = 0.94f;
    // Set while it is held.
    std::optional<Vec3> m_restScale;
};

}  // namespace tidehall
