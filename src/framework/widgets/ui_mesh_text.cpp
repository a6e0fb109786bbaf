/*
 * Turns a text into textured quads. Quads looks up each character in the glyph strip, and Draw
 * calls it anew each time, so a change of text, strip or spacing needs no cache reset.
 */
#include "framework/widgets/ui_mesh_text.h"

#include "base/random.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(UIMeshText, Renderer, m_text, m_fontStoreroom, m_isCenter, m_glyphSize, m_space, TestSet)

void UIMeshText::TestSet() {
    SetText(std::to_string(Random::Shared().Range(0, 1000)));
}

std::vector<Quad> UIMeshText::Quads() const {
    const std::u32string text = ToUtf32(m_text);
    const std::u32string strip = ToUtf32(m_fontStoreroom);
    const float width = m_glyphSize.x * m_space;
    // Centred, four characters of width 1 start at -2. Otherwise the first box ends at 1 whatever
    // the width.
    float left = m_isCenter ? -width * static_cast<float>(text.size()) / 2 : 1 - width;
    std::vector<Quad> quads;
    for (const char32_t code : text) {
        if (const size_t glyph = strip.find(code); glyph != std::u32string::npos) {
            // In a strip of ten glyphs, glyph 3 spans 0.3 to 0.4.
            const Vec2 span = Vec2(glyph, glyph + 1) / static_cast<float>(strip.size());
            const Rect box{{left, -m_glyphSize.y}, {left + width, m_glyphSize.y}};
            quads.push_back(MakeQuad(box, {span[0], 1, span[1], 0}, Color()));
        }
        left += width;
    }
    return quads;
}

void UIMeshText::Draw(DrawList& list) {
    for (const Quad& quad : Quads()) DrawQuad(list, quad);
}

}  // namespace tidehall
