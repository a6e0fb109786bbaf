// Reports a finger coming down on its node, every frame in which it stays, and its lifting. It may share a button's
// node.
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace tidehall {

enum class PressState { Down = 1, Held = 2, Up = 3 };

class PressListener : public Component, public PressHandler {
    COMPONENT(PressListener)

public:
    // The node's listener, added if it has none.
    static PressListener& On(Node& node);

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }

    // Raised with the `press` action, whose method takes a PressState or its number. Hiding the node counts as lifting.
    CallbackList<PressState> onPress;

private:
    void OnUpdate() override;
    void OnDisable() override { Release(); }
    void Release();
    void Report(PressState state);

    Action m_press;
    bool m_pressed = false;
};

}  // namespace tidehall
