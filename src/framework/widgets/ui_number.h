// Numbers drawn with a picture for each digit. A negative value shows as 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace tidehall {

class Image;

// Ten digit pictures. Templates give the path before the digit: font="Digits/gold" is "Digits/gold0" to "Digits/gold9".
struct NumFont {
    std::array<Sprite, 10> digits;

    // Empty for anything but 0 to 9.
    Sprite NumSprite(int digit) const;
    // Ignores anything but "0" to "9".
    void SetSprite(std::string_view digit, Sprite sprite);
};

bool ParseValue(std::string_view text, NumFont& value);

class UINumBase : public Component {
    COMPONENT(UINumBase)

public:
    int64_t Value() const { return m_value; }
    void SetValue(int64_t value);
    const NumFont& Font() const { return m_font; }

    // The most significant digit first.
    static std::vector<int> splitNum(int64_t number);

protected:
    void OnCreate() override;
    virtual void Draw(const std::vector<int>& /*digits*/) {}

private:
    void Redraw();

    NumFont m_font;
    int64_t m_value = 0;
    bool m_drawn = false;
};

// A fixed row of images, the nodes "numbers0", "numbers1"... Digits beyond the last image are not shown.
class UINumber : public UINumBase {
    COMPONENT(UINumber)

public:
    enum class AlignType { rihgt, left };

private:
    void Draw(const std::vector<int>& digits) override;

    AlignType m_align = AlignType::rihgt;
    std::vector<Handle<Image>> m_numbers;
    bool m_showZreo = false;
};

// A row that grows with the number, its digits `space` apart: <UINumberX font="Digits/gold" space="28" align="center"/>
class UINumberX : public UINumBase {
    COMPONENT(UINumberX)

public:
    // Which digit lies at the node's position: the last, the middle or the first.
    enum class AlignType { rihgt, center, left };

private:
    void Draw(const std::vector<int>& digits) override;
    Image& DigitImage(size_t index);

    AlignType m_align = AlignType::center;
    float m_space = 28;
    std::vector<Handle<Image>> m_numbers;
};

}  // namespace tidehall
