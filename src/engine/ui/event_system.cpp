/*
 * Turns the input's fingers and wheel into calls on UI components. Update runs once at the frame's
 * beginning and takes a finger through Press, Move and Lift, with a Contact holding what it hit,
 * pressed and drags. HitTest picks the node, and handlers are then sought from there up through
 * its parents. A press handler belongs to one finger at a time, and a drag ends its press without
 * a click. Components are kept as handles and looked up again before a call, since callbacks may
 * destroy them.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace tidehall {
namespace {

// How far a finger travels before it drags, as a share of the screen's height.
constexpr float kDragThreshold = 0.013f;

// Gives null for a null, inactive or disabled component as well as for one of another type, so
// callers can pass a handle's Get() unchecked.
template <class T>
T* Working(Component* component) {
    return component && component->IsActiveAndEnabled() ? dynamic_cast<T*>(component) : nullptr;
}

// Used to choose receivers. Tell asks for Working alone, so a handler that stops taking touches in
// mid-press still hears how the press ends.
template <class Handler>
Handler* Listening(Component* component) {
    Handler* handler = Working<Handler>(component);
    return handler && handler->TakesTouches() ? handler : nullptr;
}

// The handlers on the nearest node, from this one upwards, that has any.
template <class Handler>
std::vector<Handle<Component>> NearestHandlers(const Node* node) {
    std::vector<Handle<Component>> handlers;
    for (; node && handlers.empty(); node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (Listening<Handler>(component.get())) handlers.emplace_back(component.get());
        }
    }
    return handlers;
}

// Any handler may destroy or hide the others.
template <class Handler, class... Parameter, class... Argument>
void Tell(const std::vector<Handle<Component>>& handlers, void (Handler::*call)(Parameter...), Argument... argument) {
    for (const Handle<Component>& component : handlers) {
        if (Handler* handler = Working<Handler>(component.Get())) Guarded([&] { (handler->*call)(argument...); });
    }
}

bool BoxContains(const Node& node, Vec2 worldPoint) {
    const Mat4& world = node.WorldMatrix();
    // The determinant of the x and y axes is zero when the node is flattened, for example at a
    // scale of 0 in x. WorldToLocal would then have no inverse to work with.
    const bool collapsed = world[0].x * world[1].y == world[0].y * world[1].x;
    const Vec2 size = node.Size();
    if (collapsed || size.x <= 0 || size.y <= 0) return false;
    return node.LocalRect().Contains(node.WorldToLocal({worldPoint, node.WorldPosition().z}));
}

// Closes the whole subtree to the point: an untouchable fade group does so anywhere, a mask only
// outside its node's box.
bool ShutsOut(const Node& node, Vec2 worldPoint) {
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        const Drawable* drawable = component->AsDrawable();
        if (!drawable || !drawable->IsGroup()) return false;
        if (const auto* group = Working<FadeGroup>(component.get())) return !group->IsTouchable();
        return Working<Mask>(component.get()) && !BoxContains(node, worldPoint);
    });
}

bool Takes(const Node& node, Vec2 worldPoint) {
    return std::ranges::any_of(node.Components(), [&](const auto& component) {
        const auto* graphic = Working<Graphic>(component.get());
        const bool blocking = graphic && graphic->IsBlocking();
        // Decided before the box test, because a graphic that covers the screen ignores its node's
        // box.
        if (blocking && graphic->CoversScreen()) return true;
        return (blocking || Listening<PointerHandler>(component.get())) && BoxContains(node, worldPoint);
    });
}

// The reverse of the order of drawing.
Node* Topmost(Node& node, Vec2 worldPoint) {
    if (!node.IsActive() || ShutsOut(node, worldPoint)) return nullptr;
    const auto children = node.Children();
    // Later siblings are drawn on top, so they are tried first, and a node itself comes after its
    // children. A child outside its parent's box can still be hit unless a mask shuts it out.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Node* hit = Topmost(**child, worldPoint)) return hit;
    }
    return Takes(node, worldPoint) ? &node : nullptr;
}

}  // namespace

void EventSystem::Init() {
    // The input joins the frame's beginning first, so that it is up to date by our turn.
    Input::Instance();
    Scene::Instance().OnFrameBegin.Add(this, &EventSystem::Update);
}

void EventSystem::Join(Canvas& canvas) {
    // Canvases do not sign off when destroyed; their dead handles are dropped when the next one
    // joins.
    std::erase_if(m_canvases, [](const Handle<Canvas>& known) { return !known; });
    m_canvases.emplace_back(canvas);
}

Handle<Node> EventSystem::HitTest(Vec2 screenPoint) const {
    Node* best = nullptr;
    std::pair bestOrder(0, 0);
    for (const Handle<Canvas>& canvas : m_canvases) {
        const Handle<Camera> camera = canvas ? Camera::For(canvas->GetNode()) : nullptr;
        if (!camera) continue;
        const std::pair order(camera->Order(), canvas->SortingOrder());
        // Pairs compare the camera's order first: (1, 0) lies above (0, 5). Equal orders are not
        // skipped, so among equals the canvas that joined last wins.
        if (best && order < bestOrder) continue;
        if (Node* hit = Topmost(canvas->GetNode(), camera->ScreenToWorld({screenPoint, 0}))) {
            best = hit;
            bestOrder = order;
        }
    }
    return best;
}

bool EventSystem::IsFingerOverUI(int finger) const {
    return std::ranges::any_of(m_contacts, [&](const Contact& c) { return c.event.finger == finger && c.overUI; });
}

void EventSystem::Update() {
    // Lifted contacts stay until the next update, which lets IsFingerOverUI answer during the
    // frame of the lift.
    std::erase_if(m_contacts, [](const Contact& contact) { return contact.lifted; });
    const Input& input = Input::Instance();
    for (const Finger& finger : input.Fingers()) {
        // A finger may come down, move and lift within one frame. Pressing at its start and then
        // moving it to its present position keeps that travel, so a quick swipe can still drag.
        if (finger.down) Press(finger.id, finger.start);
        const auto contact = std::ranges::find_if(
            m_contacts, [&](const Contact& known) { return known.event.finger == finger.id && !known.lifted; });
        if (contact == m_contacts.end()) continue;
        Move(*contact, finger.position);
        if (finger.up) Lift(*contact);
    }
    if (input.Wheel().y != 0) {
        Tell(NearestHandlers<WheelHandler>(HitTest(input.PointerPosition()).Get()), &WheelHandler::OnWheel,
             input.Wheel().y);
    }
}

// What one finger holds is out of reach of the others.
bool EventSystem::IsHeld(const Component& component) const {
    const auto isIt = [&](const Handle<Component>& held) { return held.Get() == &component; };
    return std::ranges::any_of(m_contacts, [&](const Contact& contact) {
        return !contact.lifted && (isIt(contact.dragged) || std::ranges::any_of(contact.pressed, isIt));
    });
}

void EventSystem::Press(int finger, Vec2 position) {
    Contact contact;
    contact.event = {finger, position, position};
    contact.hit = HitTest(position);
    contact.overUI = static_cast<bool>(contact.hit);
    // Comes after overUI is set: a surplus finger presses nothing but still counts as being over
    // the UI. The new contact is not in the list yet, so it does not count against itself.
    if (m_oneFinger.IsAlive() && !std::ranges::all_of(m_contacts, &Contact::lifted)) contact.hit = nullptr;
    contact.pressed = NearestHandlers<PressHandler>(contact.hit.Get());
    std::erase_if(contact.pressed, [this](const Handle<Component>& handler) { return IsHeld(*handler); });
    // Stored before the callbacks, so that a listener asking IsFingerOverUI already finds this
    // finger.
    m_contacts.push_back(contact);

    OnPress(contact.hit);
    Tell(NearestHandlers<DragHandler>(contact.hit.Get()), &DragHandler::OnTouch);
    Tell(contact.pressed, &PressHandler::OnPointerDown, contact.event);
}

void EventSystem::Move(Contact& contact, Vec2 position) {
    PointerEvent& event = contact.event;
    if (position == event.position) return;
    // The exchange returns the old position: from (100, 200) to (104, 200) the delta is (4, 0).
    event.delta = position - std::exchange(event.position, position);
    const float threshold = kDragThreshold * Screen::Instance().Size().y;
    // Measured from where the finger came down, so slow movement adds up. At a screen height of
    // 1000 it must pass 13 pixels. If no handler accepts, dragging stays false and the next
    // movement asks again.
    if (!contact.dragging && glm::distance(position, event.pressPosition) > threshold) BeginDrag(contact);
    if (contact.dragging) Tell({contact.dragged}, &DragHandler::OnDrag, event);
}

void EventSystem::BeginDrag(Contact& contact) {
    for (const Node* node = contact.hit.Get(); node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            DragHandler* handler = Listening<DragHandler>(component.get());
            if (!handler || !handler->AcceptsDrag(contact.event)) continue;
            // Emptied before IsHeld is asked. A component that handles both presses and drags
            // would otherwise count as held by this very finger and could not be dragged. The
            // empty list also rules out a click in Lift.
            const auto pressed = std::exchange(contact.pressed, {});
            // If another finger holds the component, dragged stays empty while dragging still
            // becomes true: this finger then drags nothing and does not look further up.
            if (!IsHeld(*component)) contact.dragged = component.get();
            contact.dragging = true;
            Tell(pressed, &PressHandler::OnPointerUp, contact.event);
            Tell({contact.dragged}, &DragHandler::OnBeginDrag, contact.event);
            return;
        }
    }
}

void EventSystem::Lift(Contact& contact) {
    // Set first, so that IsHeld no longer counts this finger while the handlers run.
    contact.lifted = true;
    Tell({contact.dragged}, &DragHandler::OnEndDrag, contact.event);
    Tell(contact.pressed, &PressHandler::OnPointerUp, contact.event);
    if (contact.pressed.empty()) return;
    // Tested after OnPointerUp, when a button is back at full size. One 100 wide shrinks to 94
    // while held, and a finger near its rim would otherwise miss it. The click needs the same
    // handlers under the finger as at the press.
    if (NearestHandlers<PressHandler>(HitTest(contact.event.position).Get()) == contact.pressed) {
        Tell(contact.pressed, &PressHandler::OnPointerClick, contact.event);
    }
}

}  // namespace tidehall
