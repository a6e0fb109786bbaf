/*
 * Turns placed glyphs into textured quads on a draw list, in up to three passes over the same
 * text. Each pass picks a raster size from the list's scale, asks the atlas for the glyphs that
 * could show and divides their boxes back into the caller's units. A glyph that finds the atlas
 * full comes out blank, until RecoverFromOverflow clears the atlas and the list is built again.
 */
#include "engine/render/font.h"

#include <glm/common.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/glyph_atlas.h"

namespace tidehall {
namespace {

constexpr float kSmallestPixelSize = 2;
constexpr float kLargestPixelSize = 256;
// The part of the size, from the baseline, that a gradient spans.
constexpr float kGradientBottom = -0.1f;
constexpr float kGradientTop = 0.8f;

// Text that grows or shrinks would be rasterised anew in every frame, so away from its canvas's own scale it takes the
// nearest of a few sizes.
float RasterScale(const DrawList& list, float size) {
    constexpr float kShrinkBelow = 0.55f, kGrowAbove = 1.25f;
    const float rest = list.GetScope().restScale > 0 ? list.GetScope().restScale : 1;
    const float zoom = list.PixelScale() / rest;
    float step = 1;
    // With a rest scale, anything below 0.55 of it shares one half size. Otherwise the scale goes
    // up to the next power of two, so glyphs are shrunk rather than enlarged: a zoom of 3 gives 4.
    if (zoom < kShrinkBelow && list.GetScope().restScale > 0) {
        step = 0.5f;
    } else if (zoom < kShrinkBelow || zoom > kGrowAbove) {
        step = std::exp2(std::ceil(std::log2(zoom)));
    }
    return std::clamp(rest * step * size, kSmallestPixelSize, kLargestPixelSize) / size;
}

// One pass over a text's glyphs: their shadows, their outlines or their faces.
struct Layer {
    float outline;
    Vec2 offset;
    // Null for the glyphs' own colours.
    const Color* color;
};

// Colours each corner by its height above the baseline, not by its place in the glyph's box, so
// the gradient matches along a line: 0.35 of the size is halfway.
void Shade(Quad& quad, const PlacedGlyph& glyph, float size) {
    for (Vertex& vertex : quad) {
        const float height = (vertex.position.y - glyph.pen.y) / size;
        vertex.color =
            Lerp(glyph.bottom, glyph.top, Clamp01((height - kGradientBottom) / (kGradientTop - kGradientBottom)));
    }
}

void DrawLayer(GlyphAtlas& atlas, DrawList& list, std::span<const PlacedGlyph> glyphs, const FontStyle& style,
               const Layer& layer) {
    constexpr float kSameScale = 0.002f;
    const float scale = RasterScale(list, style.size);
    const bool onPixels = list.IsUpright() && std::abs(list.PixelScale() / scale - 1) < kSameScale;
    const GlyphAtlas::Shape shape{style.size * scale, style.bold, layer.outline * scale};
    const float reach = 1.5f * style.size + layer.outline;
    Paint paint(atlas.GetTexture());
    paint.grey = style.grey;

    for (const PlacedGlyph& placed : glyphs) {
        Vec2 pen = placed.pen + layer.offset;
        if (!list.IsVisible({pen - reach, pen + reach})) continue;
        // Moves the pen to the nearest whole pixel, so that texels and pixels coincide: 10.3
        // becomes 10, a shift of -0.3 / scale.
        if (onPixels) {
            const Vec2 pixel = list.ToScreen(Vec3(pen, 0));
            pen += (glm::floor(pixel + 0.5f) - pixel) / scale;
        }
        const GlyphAtlas::Glyph& glyph = atlas.Get(placed.code, shape);
        const Color color = layer.color ? layer.color->WithAlpha(layer.color->a * placed.top.a) : placed.top;
        Quad quad = MakeQuad({pen + glyph.box.min / scale, pen + glyph.box.max / scale}, glyph.uv, color);
        if (!layer.color && placed.top != placed.bottom) Shade(quad, placed, style.size);
        list.AddQuad(paint, quad);
    }
}

}  // namespace

Font::Font() : m_atlas(std::make_unique<GlyphAtlas>()) {}

Font::~Font() = default;

float Font::Advance(char32_t code, float size, bool bold) {
    return (m_atlas->Advance(code) + (bold ? GlyphAtlas::kBoldness : 0)) * size;
}

void Font::Draw(DrawList& list, std::span<const PlacedGlyph> glyphs, const FontStyle& style) {
    // A size or scale of 0 would break the division and the logarithm in RasterScale. The negated
    // test stops NaN as well.
    if (!(style.size * list.PixelScale() > 0)) return;
    if (style.shadowColor.a > 0) {
        DrawLayer(*m_atlas, list, glyphs, style, {style.outline, style.shadowOffset, &style.shadowColor});
    }
    if (style.outline > 0) DrawLayer(*m_atlas, list, glyphs, style, {style.outline, Vec2(0), &style.outlineColor});
    DrawLayer(*m_atlas, list, glyphs, style, {0, Vec2(0), nullptr});
}

bool Font::RecoverFromOverflow() {
    if (!m_atlas->HasOverflowed()) return false;
    m_atlas->Clear();
    return true;
}

}  // namespace tidehall
