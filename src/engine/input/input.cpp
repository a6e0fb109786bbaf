/*
 * Gathers events in a queue and turns them into the state of one frame. The feeding methods only
 * append; BeginFrame clears what lasts a single frame, then applies events in order until one has
 * to wait. That event and those behind it stay queued, so their order holds across frames.
 */
#include "engine/input/input.h"

#include "engine/scene/scene.h"

namespace tidehall {

void Input::Init() {
    Scene::Instance().OnFrameBegin.Add(this, &Input::BeginFrame);
}

bool Input::WasPressed(Key key) const {
    // Typed text has no key, and an empty optional equals no Key, so it never matches.
    return std::any_of(m_keystrokes.begin(), m_keystrokes.end(), [key](const Keystroke& k) { return k.key == key; });
}

bool Input::WasReleased(Key key) const {
    return std::find(m_released.begin(), m_released.end(), key) != m_released.end();
}

void Input::EndTextEntry() {
    m_textEntry.reset();
    m_composition.clear();
}

void Input::PressFinger(Vec2 position, int id) {
    m_queue.push_back({Event::Kind::Press, position, id});
}

void Input::MoveFinger(Vec2 position, int id) {
    m_queue.push_back({Event::Kind::Move, position, id});
}

void Input::LiftFinger(Vec2 position, int id) {
    m_queue.push_back({Event::Kind::Lift, position, id});
}

void Input::TurnWheel(Vec2 notches) {
    m_queue.push_back({Event::Kind::Wheel, notches});
}

void Input::PressKey(Key key) {
    m_queue.push_back({.kind = Event::Kind::Keystroke, .keystroke = {key}});
}

void Input::ReleaseKey(Key key) {
    m_queue.push_back({.kind = Event::Kind::KeyUp, .keystroke = {key}});
}

void Input::TypeText(std::string text) {
    m_queue.push_back({.kind = Event::Kind::Keystroke, .keystroke = {.text = std::move(text)}});
}

void Input::Compose(std::string text) {
    m_queue.push_back({.kind = Event::Kind::Compose, .keystroke = {.text = std::move(text)}});
}

void Input::BeginFrame() {
    // Fingers lifted in the last frame have been seen with `up` set and can go now.
    std::erase_if(m_fingers, [](const Finger& finger) { return finger.up; });
    for (Finger& finger : m_fingers) {
        finger.down = false;
        finger.delta = Vec2(0);
    }
    m_keystrokes.clear();
    m_released.clear();
    m_wheel = Vec2(0);

    // With a press, a move and a lift queued, this frame takes the press and stops at the move,
    // since `down` is set. The next frame clears `down` and takes both others.
    auto next = m_queue.begin();
    while (next != m_queue.end() && Apply(*next)) ++next;
    m_queue.erase(m_queue.begin(), next);
}

bool Input::Apply(Event& event) {
    switch (event.kind) {
        case Event::Kind::Wheel: m_wheel += event.position; return true;
        case Event::Kind::Compose: m_composition = std::move(event.keystroke.text); return true;
        case Event::Kind::Keystroke:
            // WasPressed cannot count, so a second Back gets a frame of its own.
            if (event.keystroke.key == Key::Back && WasPressed(Key::Back)) return false;
            // Finished text replaces what was being composed.
            if (!event.keystroke.key) m_composition.clear();
            m_keystrokes.push_back(std::move(event.keystroke));
            return true;
        case Event::Kind::KeyUp:
            // Nor can WasReleased, so a second release of a key waits for the next frame.
            if (WasReleased(*event.keystroke.key)) return false;
            // Only ReleaseKey makes this event, and it fills in the key.
            m_released.push_back(*event.keystroke.key);
            return true;
        default: return ApplyToFinger(event);
    }
}

bool Input::ApplyToFinger(const Event& event) {
    const auto finger =
        std::find_if(m_fingers.begin(), m_fingers.end(), [&](const Finger& f) { return f.id == event.finger; });
    if (finger == m_fingers.end()) {
        if (event.kind == Event::Kind::Press) {
            m_fingers.push_back(
                {.id = event.finger, .position = event.position, .start = event.position, .down = true});
        }
    } else {
        // A press and a lift are each seen for a frame at the place where they happened.
        if (finger->down || finger->up) return false;
        // Must come before the position changes. Moves add up: from 10 to 14 and then to 20 gives
        // a delta of 10.
        finger->delta += event.position - finger->position;
        finger->position = event.position;
        finger->up = event.kind == Event::Kind::Lift;
    }
    // Reached only by events that were applied, so the pointer never runs ahead of a waiting one.
    m_pointer = event.position;
    return true;
}

}  // namespace tidehall
