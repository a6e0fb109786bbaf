// A clipped view whose child "Content" is dragged about. The content covers the view when at rest; whatever of its
// children sticks out below or to the right can be scrolled to. A child "Bar" shows where a vertical view stands.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "engine/ui/measure.h"
#include "engine/ui/pointer.h"

namespace tidehall {

class ScrollView : public Component, public DragHandler, public WheelHandler {
    COMPONENT(ScrollView)

public:
    // Made on first use if the template has none. Its anchored position is (-offset.x, offset.y); it may be tweened.
    Node& Content();

    // How far the view has travelled right and down from the start.
    Vec2 Offset();
    void SetOffset(Vec2 offset);
    Vec2 MaxOffset();
    // At once when no time is given.
    void ScrollTo(Vec2 offset, float seconds = 0, Callback<> done = {});
    void ScrollToStart() { ScrollTo(Vec2(0)); }
    void ScrollToEnd() { ScrollTo(MaxOffset()); }
    void StopMovement();
    bool IsDragging() const { return m_dragging; }

    Axes Direction() const { return m_direction; }
    void SetDirection(Axes direction) { m_direction = direction; }

    bool TakesTouches() const override { return m_draggable; }
    bool AcceptsDrag(const PointerEvent& event) override;
    void OnTouch() override { m_velocity = Vec2(0); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    // With the new offset, in every frame in which it changed.
    CallbackList<Vec2> onScroll;
    // The player pulled or rolled beyond the end: the cue to fetch another page.
    CallbackList<> onPulledPastEnd;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    // Measured from the content's top left corner.
    virtual Vec2 ContentSize();

private:
    void Coast(float seconds);
    void ShowBar(Vec2 offset, Vec2 maxOffset);

    Axes m_direction = Axes::Vertical;
    bool m_draggable = true;
    bool m_elastic = true;

    Handle<Node> m_content;
    Task m_glide;
    Vec2 m_velocity{0};
    Vec2 m_grabOffset{0};
    Vec2 m_grabPoint{0};
    Vec2 m_lastOffset{0};
    Vec2 m_lastMaxOffset{0};
    bool m_dragging = false;
    // Only what the player moved springs back, so that a tween of the content may overshoot.
    bool m_coasting = false;
};

}  // namespace tidehall
