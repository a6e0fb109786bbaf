/*
 * Moves a content node about inside a masked view by drag, wheel, glide or coasting. The offset
 * lives in the content's anchored position, so tweens and pointer code work on the same state.
 * While a drag lasts, the late update measures its speed; after the release it coasts with that
 * speed and springs back from beyond the ends. Each late update then places the bar and reports a
 * changed offset. A new drag or ScrollTo first stops the movement under way.
 */
#include "engine/ui/scroll_view.h"

#include <glm/common.hpp>

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"

namespace tidehall {

DEFINE_COMPONENT(ScrollView, Component, m_direction, m_draggable, m_elastic)

namespace {

// Distances are canvas units; rates are per second.
constexpr float kWheelStep = 80;
constexpr float kFriction = 2.5f;
constexpr float kBrakeBeyondEnd = 30;
constexpr float kSpringRate = 12;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.3f;
constexpr float kStretchiness = 0.55f;
constexpr float kPullDistance = 30;
constexpr float kShortestBar = 0.1f;

// Gives ever less the further it is pulled, and never more than the view's size.
float Stretched(float pull, float viewSize) {
    // In a view of 400, a pull of 100 gives 55 and then 55 * 400 / 455, about 48.
    const float give = std::abs(pull) * kStretchiness;
    return std::copysign(give * viewSize / std::max(give + viewSize, 1.f), pull);
}

// The share left after a time. Shares of successive frames multiply, so the result does not depend
// on the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

}  // namespace

void ScrollView::OnCreate() {
    Content();
    if (!GetNode().FindComponent<Mask>()) GetNode().AddComponent<Mask>();
}

void ScrollView::OnDisable() {
    // No late update will finish the spring-back once disabled, so the content is put within the
    // last known limits at once.
    if (m_dragging || m_coasting) SetOffset(glm::clamp(Offset(), Vec2(0), m_lastMaxOffset));
    m_dragging = m_coasting = false;
}

Node& ScrollView::Content() {
    if (m_content) return *m_content;
    m_content = GetNode().Find("Content");
    if (!m_content) {
        m_content = GetNode().AddChild("Content");
        m_content->SetSiblingIndex(0);
    }
    // With the pivot at the top left, children reaching down have negative y: a lowest edge at
    // -900 makes a content height of 900.
    m_content->SetPivot({0, 1});
    m_content->FillParent();
    return *m_content;
}

Vec2 ScrollView::ContentSize() {
    const Rect extent = ChildrenExtent(Content());
    return {extent.max.x, -extent.min.y};
}

Vec2 ScrollView::Offset() {
    return Content().AnchoredPosition() * Vec2(-1, 1);
}

void ScrollView::SetOffset(Vec2 offset) {
    Content().SetAnchoredPosition(offset * Vec2(-1, 1));
}

Vec2 ScrollView::MaxOffset() {
    return glm::max(ContentSize() - GetNode().Size(), Vec2(0)) * AxisMask(m_direction);
}

void ScrollView::ScrollTo(Vec2 offset, float seconds, Callback<> done) {
    StopMovement();
    offset = glm::clamp(offset, Vec2(0), MaxOffset());
    if (seconds > 0) {
        m_glide = Tween::AnchoredMove(Content(), offset * Vec2(-1, 1), seconds).OnComplete(std::move(done));
    } else {
        SetOffset(offset);
        done();
    }
}

void ScrollView::StopMovement() {
    m_glide.Stop();
    m_velocity = Vec2(0);
    m_coasting = false;
}

bool ScrollView::AcceptsDrag(const PointerEvent& event) {
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    // The larger travel decides the axis, and a tie counts as vertical. A vertical view thus
    // refuses a mostly sideways drag.
    return AxisMask(m_direction)[travel.x > travel.y ? 0 : 1] != 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    m_dragging = true;
    m_grabOffset = Offset();
    m_grabPoint = ScreenToLocal(GetNode(), event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!m_dragging) return;
    // Measured in the view's space, since the content itself moves under the finger.
    const Vec2 travel = (ScreenToLocal(GetNode(), event.position) - m_grabPoint) * AxisMask(m_direction);
    const Vec2 wanted = m_grabOffset + travel * Vec2(-1, 1);
    Vec2 offset = glm::clamp(wanted, Vec2(0), MaxOffset());
    if (m_elastic) {
        for (const int axis : {0, 1}) offset[axis] += Stretched(wanted[axis] - offset[axis], GetNode().Size()[axis]);
    }
    SetOffset(offset);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    if (!std::exchange(m_dragging, false)) return;
    m_coasting = true;
    // Positive only past the right or bottom end. The offset is already stretched, so in a view of
    // 400 the finger must pull about 59 units to pass 30.
    const Vec2 beyond = Offset() - MaxOffset();
    if (std::max(beyond.x, beyond.y) > kPullDistance) onPulledPastEnd();
}

void ScrollView::OnWheel(float notches) {
    const Vec2 axis = m_direction == Axes::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
    // Asked before ScrollTo changes the offset: the notch that arrives at the end does not count,
    // the next one does. Content that fits is at its end from the start.
    const bool wasAtEnd = glm::dot(MaxOffset() - Offset(), axis) <= 0;
    ScrollTo(Offset() - axis * notches * kWheelStep);
    if (wasAtEnd && notches < 0) onPulledPastEnd();
}

void ScrollView::Coast(float seconds) {
    const Vec2 maxOffset = MaxOffset();
    Vec2 offset = Offset() + m_velocity * seconds;
    const Vec2 inside = glm::clamp(offset, Vec2(0), maxOffset);
    for (const int axis : {0, 1}) {
        const float beyond = offset[axis] - inside[axis];
        // In a frame of 1/60 s the speed keeps about 96% inside the limits but 61% beyond them,
        // while the overshoot keeps 82%.
        m_velocity[axis] *= Decay(beyond == 0 ? kFriction : kBrakeBeyondEnd, seconds);
        offset[axis] = inside[axis] + (m_elastic ? beyond * Decay(kSpringRate, seconds) : 0);
    }
    // Both speed and overshoot must be small, or the coast would stop at the turning point of a
    // stretch.
    m_coasting = glm::length(m_velocity) > kRestSpeed || glm::distance(offset, inside) > kRestDistance;
    SetOffset(m_coasting ? offset : inside);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::Delta();
    const Vec2 maxOffset = MaxOffset();
    if (m_dragging && seconds > 0) {
        // The old speed keeps about 72% of its weight in a frame of 1/60 s. A finger that rests
        // before lifting lets it die away, so nothing is flung.
        m_velocity = Lerp((Offset() - m_lastOffset) / seconds, m_velocity, Decay(kVelocitySmoothing, seconds));
    } else if (m_coasting) {
        Coast(seconds);
    } else if (maxOffset != m_lastMaxOffset) {
        // At rest, the offset is clamped only when the limits change, for instance after rows were
        // removed.
        SetOffset(glm::clamp(Offset(), Vec2(0), maxOffset));
    }
    m_lastMaxOffset = maxOffset;

    const Vec2 offset = Offset();
    ShowBar(offset, maxOffset);
    if (std::exchange(m_lastOffset, offset) != offset) onScroll(offset);
}

void ScrollView::ShowBar(Vec2 offset, Vec2 maxOffset) {
    const Handle<Node> bar = GetNode().Find("Bar");
    if (!bar) return;
    bar->SetActive(maxOffset.y > 0 && m_draggable);
    if (maxOffset.y <= 0) return;
    const float view = GetNode().Size().y;
    // A view of 400 with 1200 to scroll gets a bar of 0.25. At offset 600 its top is 1 - 0.75 *
    // 0.5 = 0.625 and its foot 0.375.
    const float length = std::max(view / (view + maxOffset.y), kShortestBar);
    const float top = 1 - (1 - length) * Clamp01(offset.y / maxOffset.y);
    bar->SetAnchors({1, top - length}, {1, top});
    // The bar may stand beside the view, clear of the rows.
    GetComponent<Mask>()->SetRoomOnRight(std::max(bar->AnchoredPosition().x + bar->LocalRect().max.x, 0.f));
}

}  // namespace tidehall
