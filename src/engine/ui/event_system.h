// Hands each frame's fingers and wheel to the topmost thing under them. Only pointer handlers and graphics marked as
// blocking take touches; all else lets them through.
#pragma once

#include <vector>

#include "base/singletion.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace tidehall {

class Button;
class Canvas;

class EventSystem : public Singletion<EventSystem> {
public:
    // Canvases join by themselves.
    void Join(Canvas& canvas);

    // The node that a touch at this screen point would land on.
    Handle<Node> HitTest(Vec2 screenPoint) const;
    bool IsOverUI(Vec2 screenPoint) const { return static_cast<bool>(HitTest(screenPoint)); }
    // Whether the finger came down on the UI. The answer holds up to and including the frame in which it lifts.
    bool IsFingerOverUI(int finger) const;
    // For as long as the owner lives, a finger that comes down beside another presses nothing.
    void LimitToOneFinger(const Owner* owner) { m_oneFinger = owner->Life(); }

    // Raised before any button's own listeners: the place for a click sound.
    CallbackList<Button&> OnButtonClick;
    // Raised for every finger that comes down, with what it hit, if anything.
    CallbackList<Handle<Node>> OnPress;

private:
    struct Contact {
        PointerEvent event;
        Handle<Node> hit;
        std::vector<Handle<Component>> pressed;
        Handle<Component> dragged;
        bool overUI = false;
        bool dragging = false;
        bool lifted = false;
    };

    void Init() override;
    void Update();
    void Press(int finger, Vec2 position);
    void Move(Contact& contact, Vec2 position);
    void BeginDrag(Contact& contact);
    void Lift(Contact& contact);
    bool IsHeld(const Component& component) const;

    std::vector<Handle<Canvas>> m_canvases;
    std::vector<Contact> m_contacts;
    Lifetime m_oneFinger;
};

}  // namespace tidehall
