// Fingers, keys and typed text as they stand in this frame. The window and tests feed one queue, which is read at
// Scene::OnFrameBegin: call Instance before joining that list, so as to come after it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/singletion.h"
#include "engine/scene/geometry.h"

namespace tidehall {

enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Cut, Paste, F11 };

// A finger never goes down and up in one frame: the end of a quicker tap waits for the next.
struct Finger {
    int id = 0;
    // Pixels from the bottom left.
    Vec2 position{0};
    Vec2 start{0};
    // Since the last frame.
    Vec2 delta{0};
    bool down = false;
    bool up = false;

    bool IsHeld() const { return !up; }
};

// A key, or else typed text.
struct Keystroke {
    std::optional<Key> key;
    std::string text;
};

class Input : public Singletion<Input> {
public:
    // --- Reading

    // The oldest first, including those lifted in this frame.
    std::span<const Finger> Fingers() const { return m_fingers; }
    // The oldest finger, or null.
    const Finger* Primary() const { return m_fingers.empty() ? nullptr : &m_fingers.front(); }
    // Where the mouse or the last finger was seen.
    Vec2 PointerPosition() const { return m_pointer; }
    // Notches in this frame; y is positive away from the player.
    Vec2 Wheel() const { return m_wheel; }
    bool WasPressed(Key key) const;
    // A key may be pressed and released in one frame.
    bool WasReleased(Key key) const;
    // This frame's, in order.
    std::span<const Keystroke> Keystrokes() const { return m_keystrokes; }
    // What the input method is still putting together.
    const std::string& Composition() const { return m_composition; }

    // Brings up the keyboard or the input method beside a box on the screen.
    void BeginTextEntry(const Rect& box) { m_textEntry = box; }
    void EndTextEntry();
    const std::optional<Rect>& TextEntry() const { return m_textEntry; }

    // --- Feeding

    void PressFinger(Vec2 position, int id = 0);
    // With no such finger down it only moves the pointer.
    void MoveFinger(Vec2 position, int id = 0);
    void LiftFinger(Vec2 position, int id = 0);
    void TurnWheel(Vec2 notches);
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(std::string text);
    void Compose(std::string text);

private:
    struct Event {
        enum class Kind { Press, Move, Lift, Wheel, Keystroke, KeyUp, Compose } kind;
        Vec2 position{0};
        int finger = 0;
        Keystroke keystroke;
    };

    void Init() override;
    void BeginFrame();
    // False if the event must wait for the next frame.
    bool Apply(Event& event);
    bool ApplyToFinger(const Event& event);

    std::vector<Event> m_queue;
    std::vector<Finger> m_fingers;
    std::vector<Keystroke> m_keystrokes;
    std::vector<Key> m_released;
    std::string m_composition;
    std::optional<Rect> m_textEntry;
    Vec2 m_pointer{0};
    Vec2 m_wheel{0};
};

}  // namespace tidehall
