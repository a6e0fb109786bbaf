// A box to type in. Below the node it needs a Text "Value" inside a masked parent; "Placeholder" is shown while it is
// empty, and "Caret", a child of "Value", blinks while it has the keyboard.
#pragma once

#include <string>

#include "engine/scene/action.h"
#include "engine/ui/control.h"

namespace tidehall {

class Text;
enum class Key;

class InputField : public Control {
    COMPONENT(InputField)

public:
    const std::string& GetText() const { return m_text; }
    // Applies the limit and the filter, and tells the listeners only of a real change.
    void SetText(std::string_view text);
    void SetTextSilently(std::string_view text);
    // In characters; 0 is no limit.
    int Limit() const { return m_limit; }

    // Takes the keyboard, with the caret at the end.
    void Focus();
    void Blur();
    bool IsFocused() const { return m_focused; }

    void OnPointerDown(const PointerEvent& event) override;

    // Raised with the `change` action.
    CallbackList<const std::string&> onValueChanged;
    // Raised with the `endEdit` action on Enter or a touch elsewhere.
    CallbackList<const std::string&> onEndEdit;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Obey(Key key);
    void MoveCaret(size_t index);
    void Insert(std::string_view typed);
    void Erase(size_t index);
    void Commit(std::u32string_view characters, size_t caret);
    void Announce(const CallbackList<const std::string&>& listeners, const Action& action);
    std::u32string Filter(std::string_view text) const;
    void ReleaseKeyboard();
    void Show();
    void ShowCaret(Text& label, size_t index);
    Handle<Text> Label() const;

    std::string m_text;
    int m_limit = 0;
    bool m_password = false;
    bool m_digits = false;
    bool m_multiline = false;
    Action m_change;
    Action m_endEdit;

    bool m_focused = false;
    size_t m_caret = 0;
    double m_blinkStart = 0;
    // What the input method has spelt but not yet handed over.
    std::string m_composition;
};

}  // namespace tidehall
