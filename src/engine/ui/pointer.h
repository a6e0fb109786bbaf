// What a component implements to be told of fingers. Its node's box then takes touches while it is enabled, and a touch
// on anything below the node that has no handler of its own bubbles up to it.
#pragma once

#include "engine/scene/node.h"

namespace tidehall {

// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    // Since the last event of this finger.
    Vec2 delta{0};
};

class PointerHandler {
public:
    // While false, touches pass as if the handler were not there.
    virtual bool TakesTouches() const { return true; }

protected:
    ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // When the finger lifts or begins to drag; not once the component is hidden.
    virtual void OnPointerUp(const PointerEvent&) {}
    // After the up, if the finger lifted over the node and dragged nothing.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler : public virtual PointerHandler {
public:
    // Asked once the finger has travelled a little. A refusal passes the drag to the next handler above.
    virtual bool AcceptsDrag(const PointerEvent&) { return true; }
    // The finger has come down, and may or may not go on to drag.
    virtual void OnTouch() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler : public virtual PointerHandler {
public:
    // Positive notches roll away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}  // namespace tidehall
