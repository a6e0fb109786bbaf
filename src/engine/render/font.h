// The game's typeface. Measures are in the caller's units and the same at any window size; glyphs are rasterised into
// an atlas at the size they have on the screen.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "base/singletion.h"
#include "engine/scene/geometry.h"

namespace tidehall {

class DrawList;
class GlyphAtlas;

struct FontStyle {
    float size = 24;
    bool bold = false;
    // How far the round outline reaches beyond the glyph; 0 for none.
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    // A copy of the outlined text behind it, unless the colour is transparent.
    Vec2 shadowOffset{0, -2};
    Color shadowColor{0, 0, 0, 0};
    bool grey = false;
};

struct PlacedGlyph {
    char32_t code = 0;
    // The left end of its baseline.
    Vec2 pen{0};
    // A vertical gradient. The alpha of `top` also fades the glyph's outline and shadow.
    Color top, bottom;
};

class Font : public Singletion<Font> {
public:
    // Fractions of the size. Chinese characters are centred in a line of kAscent above the baseline and kDescent below.
    static constexpr float kAscent = 0.95f;
    static constexpr float kDescent = 0.25f;
    static constexpr float kLineHeight = kAscent + kDescent;

    Font();
    ~Font() override;

    // How far the pen moves on.
    float Advance(char32_t code, float size, bool bold = false);

    // Shadows, then outlines, then faces, in the list's present space. Allocates only for glyphs that are new.
    void Draw(DrawList& list, std::span<const PlacedGlyph> glyphs, const FontStyle& style);

    // For the renderer: empties the atlas if it has overflowed, and says so, since the list must then be built again.
    bool RecoverFromOverflow();

private:
    std::unique_ptr<GlyphAtlas> m_atlas;
};

}  // namespace tidehall
