// A line of text drawn with one picture to a character, shrunk if it is wider than its box:
//   <SpriteText font="Digits/gold" symbols="+ plus, 万 wan" text="+1.5万" height="48"/>
// A digit's picture is `font` followed by the digit. `symbols` names the ending for other characters; those of
// + - . , : / % x 万 亿 are plus, minus, dot, comma, colon, slash, percent, x, wan and yi unless it says otherwise.
// A character with no picture is left out.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/measure.h"

namespace tidehall {

class SpriteText : public Graphic, public Measurable {
    COMPONENT(SpriteText)

public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    void SetNumber(int64_t number);
    void SetFont(std::string_view prefix);

    Vec2 PreferredSize() override;
    Alignment GetAlignment() const override { return m_align; }

    void Draw(DrawList& list) override;

private:
    const std::vector<Sprite>& Pictures();
    const Sprite& PictureOf(char32_t code);
    float Scale();

    std::string m_text;
    std::string m_font;
    std::vector<std::string> m_symbols;
    // Of a digit; 0 is the pictures' own.
    float m_height = 0;
    // Between characters, at the pictures' own size.
    float m_spacing = 0;
    Alignment m_align;

    std::vector<std::pair<char32_t, Sprite>> m_known;
    std::vector<Sprite> m_pictures;
    bool m_stale = true;
};

}  // namespace tidehall
