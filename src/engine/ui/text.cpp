/*
 * Lays out a string in its node's box and hands coloured glyphs to the font. The layout is cached
 * against the format it was built with, while glyph colours are worked out anew at each draw, so a
 * change of colour costs no layout.
 */
#include "engine/ui/text.h"

#include "engine/render/draw_list.h"
#include "engine/scene/component_type.h"

namespace tidehall {

ENUM_NAMES(Overflow, "shrink", "ellipsis", "spill")
DEFINE_COMPONENT(Text, Graphic, m_text, m_font, m_bold, m_gradient, m_outline, m_outlineWidth, m_shadow, m_shadowOffset,
                 m_align, m_wrap, m_rich, m_overflow, m_lineSpacing)

namespace {
constexpr float kOutlineShare = 0.085f;
}

void Text::SetText(std::string_view text) {
    if (m_text == text) return;
    m_text = text;
    // The format does not contain the text, so it must be dropped to force a rebuild.
    m_format.reset();
}

void Text::SetNumber(int64_t number) {
    SetText(std::to_string(number));
}

const TextLayout& Text::Laid() {
    const TextFormat format{GetNode().LocalRect(), m_font, m_bold, m_wrap, m_rich, m_lineSpacing, m_overflow, m_align};
    if (m_format != format) {
        m_layout.Build(m_text, format);
        m_format = format;
    }
    return m_layout;
}

void Text::ColorGlyphs() {
    const Color top = GetColor();
    const Color foot = m_gradient.a > 0 ? m_gradient.WithAlpha(m_gradient.a * top.a) : top;
    m_glyphs.clear();
    for (const TextLayout::Character& character : Laid().Characters()) {
        if (character.code <= ' ') continue;
        PlacedGlyph& glyph = m_glyphs.emplace_back(PlacedGlyph{character.code, character.pen, top, foot});
        // A tag's colour replaces the gradient at both ends but still fades with the component:
        // alpha 0.5 on a text at 0.5 gives 0.25.
        if (character.color) glyph.top = glyph.bottom = character.color->WithAlpha(character.color->a * top.a);
    }
}

void Text::Draw(DrawList& list) {
    if (m_text.empty() || Alpha() <= 0) return;
    // Must precede the use of m_layout, which it brings up to date.
    ColorGlyphs();
    const float size = m_layout.FontSize();
    const float outline = m_outlineWidth > 0 ? m_outlineWidth : size * kOutlineShare;
    Font::Instance().Draw(list, m_glyphs,
                          {size, m_bold, m_outline.a > 0 ? outline : 0, m_outline, m_shadowOffset, m_shadow, IsGrey()});
}

}  // namespace tidehall
