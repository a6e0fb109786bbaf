/*
 * Keeps the typed text as UTF-8 in m_text and the caret as an index in characters, so edits decode
 * the text, change it and encode it again. Each frame a focused field turns keystrokes into
 * Insert, Erase or MoveCaret; the first two end in Commit, which stores, redraws and then tells
 * the listeners. Show draws the text with any unfinished composition spliced in at the caret.
 * KeyboardFocus holds the field last given the keyboard and blurs it when another takes over or a
 * press lands outside it.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"

namespace tidehall {

DEFINE_COMPONENT(InputField, Control, m_text, m_limit, m_password, m_digits, m_multiline, m_change, m_endEdit)

namespace {

constexpr char32_t kMaskCharacter = U'•';
constexpr double kBlinkPeriod = 1;
constexpr float kCaretMargin = 4;

// The one field that has the keyboard. A touch anywhere else takes it away.
class KeyboardFocus : public Singletion<KeyboardFocus> {
public:
    void GiveTo(InputField& field) {
        // The old field's listeners run inside this Blur, before m_field changes, so they may run
        // any code, even hide the field about to take over.
        if (m_field && m_field.Get() != &field) m_field->Blur();
        m_field = field;
    }

private:
    void Init() override {
        EventSystem::Instance().OnPress.Add(this, [this](const Handle<Node>& hit) {
            // A press on the field's own node or anything below it keeps the keyboard, so that
            // OnPointerDown can move the caret instead.
            if (m_field && !(hit && hit->IsWithin(m_field->GetNode()))) m_field->Blur();
        });
    }

    Handle<InputField> m_field;
};

}  // namespace

void InputField::OnCreate() {
    if (const Handle<Text> label = Label(); label && m_multiline) {
        label->SetWrap(true);
        // The fractions run from the bottom left, so {0, 1} is the top left: many lines start
        // there and grow downwards.
        label->SetAlignment({{0, 1}});
        if (const Handle<Text> hint = GetNode().Search<Text>("Placeholder")) hint->SetAlignment({{0, 1}});
    }
    Show();
}

void InputField::OnDisable() {
    // Hiding the field gives the keyboard back without raising onEndEdit; only Blur announces the
    // end of an edit.
    ReleaseKeyboard();
}

Handle<Text> InputField::Label() const {
    return GetNode().Search<Text>("Value");
}

std::u32string InputField::Filter(std::string_view text) const {
    std::u32string characters = ToUtf32(text);
    std::erase_if(characters, [this](char32_t code) {
        // The digits rule comes first and lets only 0 to 9 through, so a minus, a point and even a
        // multiline field's line break are dropped.
        if (m_digits) return code < '0' || code > '9';
        return code < ' ' && !(code == '\n' && m_multiline);
    });
    return characters;
}

void InputField::SetTextSilently(std::string_view text) {
    std::u32string characters = Filter(text);
    if (m_limit > 0 && std::ssize(characters) > m_limit) characters.resize(m_limit);
    std::string accepted = ToUtf8(characters);
    // The caret goes to the end only when the text really changed. Setting the same text again
    // leaves it where the player put it, which is still within range.
    if (accepted != m_text) m_caret = characters.size();
    m_text = std::move(accepted);
    Show();
}

void InputField::SetText(std::string_view text) {
    const std::string before = m_text;
    SetTextSilently(text);
    if (m_text != before) Announce(onValueChanged, m_change);
}

void InputField::Focus() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    KeyboardFocus::Instance().GiveTo(*this);
    // The end of the other field's edit may have closed the window.
    if (!IsActiveAndEnabled()) return;
    // Set before MoveCaret, whose Show reads it to decide whether the caret is visible and which
    // part of the text to slide into sight.
    m_focused = true;
    Input::Instance().BeginTextEntry(ScreenRect(GetNode()));
    MoveCaret(ToUtf32(m_text).size());
}

void InputField::Blur() {
    if (!m_focused) return;
    // The keyboard goes first, so listeners find the field unfocused, and a Blur from within one
    // returns at once instead of announcing twice.
    ReleaseKeyboard();
    Announce(onEndEdit, m_endEdit);
}

void InputField::ReleaseKeyboard() {
    if (!std::exchange(m_focused, false)) return;
    m_composition.clear();
    if (Input* input = Input::Existing()) input->EndTextEntry();
    Show();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    const Handle<Text> label = Label();
    // The first touch only focuses, with the caret at the end; later touches place the caret at
    // the nearest character gap.
    if (!m_focused || !label) return Focus();
    MoveCaret(label->Laid().NearestCaret(ScreenToLocal(label->GetNode(), event.position)));
}

void InputField::OnUpdate() {
    if (!m_focused) return;
    if (!IsInteractable()) return Blur();
    const Input& input = Input::Instance();
    for (const Keystroke& stroke : input.Keystrokes()) {
        stroke.key ? Obey(*stroke.key) : Insert(stroke.text);
        // Enter blurs a single-line field, and a listener may blur or hide it too. The keystrokes
        // left in this frame are then dropped.
        if (!m_focused) return;
    }
    if (m_composition != input.Composition()) {
        m_composition = input.Composition();
        Show();
    }
    if (const Handle<Node> caret = GetNode().Search("Caret")) {
        // Visible in the first half of each period since the caret last moved: 1.3 after the move
        // the remainder is 0.3, so it shows; at 1.7 it is hidden. As MoveCaret restarts the count,
        // the caret stays solid during typing.
        caret->SetActive(std::fmod(Time::Real() - m_blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
    }
}

// There is no selection: copying and cutting take the whole text, and never a masked one.
void InputField::Obey(Key key) {
    Screen& screen = Screen::Instance();
    switch (key) {
        case Key::Enter: return m_multiline ? Insert("\n") : Blur();
        // The check keeps the unsigned index from wrapping round at the start of the text.
        case Key::Backspace: return m_caret > 0 ? Erase(m_caret - 1) : void();
        case Key::Delete: return Erase(m_caret);
        case Key::Left: return MoveCaret(m_caret > 0 ? m_caret - 1 : 0);
        case Key::Right: return MoveCaret(m_caret + 1);
        case Key::Home: return MoveCaret(0);
        // A count of bytes, which is at least the count of characters; MoveCaret cuts it down to
        // the end.
        case Key::End: return MoveCaret(m_text.size());
        case Key::Paste: return Insert(screen.Clipboard());
        case Key::Copy:
        case Key::Cut:
            if (!m_password) screen.SetClipboard(m_text);
            return key == Key::Cut ? SetText("") : void();
        default: return;
    }
}

void InputField::MoveCaret(size_t index) {
    m_caret = std::min(index, ToUtf32(m_text).size());
    m_blinkStart = Time::Real();
    Show();
}

void InputField::Insert(std::string_view typed) {
    std::u32string characters = ToUtf32(m_text);
    std::u32string added = Filter(typed);
    // The limit cuts what is added, not what is there: with a limit of 10 and 8 characters
    // present, a paste of 5 adds its first 2. The signed maximum covers a text already over the
    // limit, where the room would be negative.
    if (m_limit > 0) added = added.substr(0, std::max<ptrdiff_t>(m_limit - std::ssize(characters), 0));
    if (!added.empty()) Commit(characters.insert(m_caret, added), m_caret + added.size());
}

void InputField::Erase(size_t index) {
    std::u32string characters = ToUtf32(m_text);
    if (index < characters.size()) Commit(characters.erase(index, 1), index);
}

void InputField::Commit(std::u32string_view characters, size_t caret) {
    // The order matters: MoveCaret clamps against m_text, so the new text must be stored first,
    // and listeners come last so that they see text and caret agree.
    m_text = ToUtf8(characters);
    MoveCaret(caret);
    Announce(onValueChanged, m_change);
}

void InputField::Announce(const CallbackList<const std::string&>& listeners, const Action& action) {
    // A copy, since a listener may set the text.
    const std::string text = m_text;
    listeners(text);
    // A listener may also destroy the field, hence the check before the action is touched.
    if (IsAlive() && action) action.Invoke(GetNode(), text);
}

void InputField::Show() {
    const Handle<Text> label = Label();
    if (!label) return;
    const std::u32string pending = ToUtf32(m_composition);
    // With "ABC", the caret at 1 and "xy" being composed, this shows "AxyBC" and puts the caret at
    // 3. m_text stays as it is until the input method hands the characters over. Masking comes
    // afterwards, so the composition is hidden as well.
    std::u32string shown = ToUtf32(m_text).insert(m_caret, pending);
    if (m_password) shown.assign(shown.size(), kMaskCharacter);
    label->SetText(ToUtf8(shown));
    if (const Handle<Node> hint = GetNode().Search("Placeholder")) hint->SetActive(shown.empty());
    // Without focus the index is 0, which slides a long text back to its beginning.
    ShowCaret(*label, m_focused ? m_caret + pending.size() : 0);
}

// Slides the text under its mask as far as it takes to keep the caret in sight.
void InputField::ShowCaret(Text& label, size_t index) {
    Node& node = label.GetNode();
    const Vec2 position = label.Laid().CaretPosition(index);
    const Rect box = node.LocalRect();
    const float foot = position.y - label.FontSize() * Font::kLineHeight / 2;
    // Many lines move up by as much as the caret's line reaches below the box: foot -70 in a box
    // that ends at -50 gives 20. A single line moves left: a caret at 120 in a box that ends at
    // 100 gives 100 - 4 - 120 = -24. While the caret fits, the offset is 0.
    node.SetAnchoredPosition(m_multiline ? Vec2(0, std::max(0.f, box.min.y - foot))
                                         : Vec2(std::min(0.f, box.max.x - kCaretMargin - position.x), 0));
    if (const Handle<Node> caret = node.Find("Caret")) {
        caret->SetLocalPosition({position, 0});
        caret->SetActive(m_focused);
    }
}

}  // namespace tidehall
