/*
 * Splits a value into decimal digits and shows each as a sprite. UINumBase holds the value and
 * decides when to redraw, and the derived Draw lays the digits out. UINumber fills images it was
 * given, while UINumberX makes child images as longer numbers need them and keeps them for reuse.
 */
#include "framework/widgets/ui_number.h"

#include "base/checked.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"

namespace tidehall {
namespace {

// A grown row's digits stand one unit above the node's line, and one unit deep.
constexpr float kDigitRise = 1;

}  // namespace

ENUM_NAMES(UINumber::AlignType, "right", "left")
ENUM_NAMES(UINumberX::AlignType, "right", "center", "left")

DEFINE_COMPONENT(UINumBase, Component, m_font, m_value)
DEFINE_COMPONENT(UINumber, UINumBase, m_align, m_numbers, m_showZreo)
DEFINE_COMPONENT(UINumberX, UINumBase, m_align, m_space)

Sprite NumFont::NumSprite(int digit) const {
    return HasIndex(digits, digit) ? digits[digit] : Sprite();
}

void NumFont::SetSprite(std::string_view digit, Sprite sprite) {
    if (digit.size() == 1 && HasIndex(digits, digit[0] - '0')) digits[digit[0] - '0'] = std::move(sprite);
}

// Loads ten sprites by adding 0 to 9 to the text. A failure stops the loop, and the digits before
// it keep their new sprites.
bool ParseValue(std::string_view text, NumFont& value) {
    for (size_t digit = 0; digit < value.digits.size(); ++digit) {
        if (!ParseValue(std::string(text) + std::to_string(digit), value.digits[digit])) return false;
    }
    return true;
}

// Zero gives one digit, so the list is never empty; UINumberX::Draw relies on that when it
// subtracts 1 from the size.
std::vector<int> UINumBase::splitNum(int64_t number) {
    std::vector<int> digits;
    for (const char digit : std::to_string(std::max<int64_t>(number, 0))) digits.push_back(digit - '0');
    return digits;
}

void UINumBase::OnCreate() {
    if (!m_drawn) Redraw();
}

void UINumBase::SetValue(int64_t value) {
    // The first call draws even if the value is unchanged, and OnCreate then skips its own draw.
    if (std::exchange(m_value, value) != value || !m_drawn) Redraw();
}

void UINumBase::Redraw() {
    m_drawn = true;
    Draw(splitNum(m_value));
}

void UINumber::Draw(const std::vector<int>& digits) {
    const bool toTheRight = m_align == AlignType::rihgt;
    // Five images and three digits give first = 2, so images 0 and 1 have no digit. With more
    // digits than images it is 0, and the lowest digits are lost.
    const auto first = toTheRight ? std::max<ptrdiff_t>(std::ssize(m_numbers) - std::ssize(digits), 0) : 0;
    for (ptrdiff_t i = 0; i < std::ssize(m_numbers); ++i) {
        const int* digit = At(digits, i - first);
        m_numbers[i]->SetEnabled(digit || (toTheRight && m_showZreo));
        m_numbers[i]->SetSprite(Font().NumSprite(digit ? *digit : 0));
    }
}

void UINumberX::Draw(const std::vector<int>& digits) {
    // A copy of a widget that had already drawn brings its digits along.
    if (m_numbers.empty()) {
        for (const auto& child : GetNode().Children()) {
            if (Image* image = child->FindComponent<Image>()) m_numbers.emplace_back(image);
        }
    }
    const float last = static_cast<float>(digits.size() - 1);
    // Three digits 28 apart lie at -28, 0 and 28 when centred, and at -56, -28 and 0 when aligned
    // right.
    const float origin = m_align == AlignType::rihgt ? last : m_align == AlignType::center ? last / 2 : 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        Image& image = DigitImage(i);
        image.SetEnabled(true);
        image.SetSprite(Font().NumSprite(digits[i]));
        image.SetNativeSize();
        image.GetNode().SetLocalPosition({m_space * (static_cast<float>(i) - origin), kDigitRise, kDigitRise});
    }
    // Left over from a longer number: hidden, and enabled again when a number needs them.
    for (size_t i = digits.size(); i < m_numbers.size(); ++i) {
        if (m_numbers[i]) m_numbers[i]->SetEnabled(false);
    }
}

Image& UINumberX::DigitImage(size_t index) {
    if (index >= m_numbers.size()) m_numbers.resize(index + 1);
    if (!m_numbers[index]) m_numbers[index] = GetNode().AddChild(std::to_string(index)).AddComponent<Image>();
    return *m_numbers[index];
}

}  // namespace tidehall
