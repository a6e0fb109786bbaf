// Words in a node's box: wrapped to its width and, by default, shrunk until they fit. With no width or no height there
// is no bound that way, and `align` says how the words lie about the node's position.
#pragma once

#include <string>

#include "engine/render/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace tidehall {

class Text : public Graphic, public Measurable {
    COMPONENT(Text)

public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    void SetNumber(int64_t number);

    float FontSize() const { return m_font; }
    // Transparent for none.
    void SetOutline(Color color) { m_outline = color; }
    void SetAlignment(Alignment align) { m_align = align; }
    void SetWrap(bool wrap) { m_wrap = wrap; }

    Vec2 PreferredSize() override { return Laid().PreferredSize(); }
    Alignment GetAlignment() const override { return m_align; }
    // Built again only when the text, its format or its box has changed.
    const TextLayout& Laid();

    void Draw(DrawList& list) override;

private:
    void ColorGlyphs();

    std::string m_text;
    float m_font = 26;
    bool m_bold = false;
    Color m_gradient{0, 0, 0, 0};
    Color m_outline{0, 0, 0, 0};
    // 0 suits it to the font's size.
    float m_outlineWidth = 0;
    Color m_shadow{0, 0, 0, 0};
    Vec2 m_shadowOffset{0, -2};
    Alignment m_align;
    bool m_wrap = true;
    bool m_rich = true;
    // "shrink", "ellipsis" or "spill".
    Overflow m_overflow = Overflow::Shrink;
    float m_lineSpacing = 1;

    TextLayout m_layout;
    // What the layout was built for; nothing once the text has changed.
    std::optional<TextFormat> m_format;
    std::vector<PlacedGlyph> m_glyphs;
};

}  // namespace tidehall
