/*
 * Turns characters into coverage bitmaps packed on shelves in one square texture, and remembers
 * each by character, weight and rounded sizes. Get looks a glyph up and on a miss runs Rasterise,
 * which shapes the outline and passes the bitmap to Store. When there is no room the glyph is
 * remembered as a blank, and the overflow flag stays set until Clear. Without a font, glyphs are
 * blank and advances 0.
 */
#include "engine/render/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "base/log.h"

namespace tidehall {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kSide = 2048;
// A clear rim, so that smoothing neither picks up a neighbour nor cuts an edge short.
constexpr int kRim = 1;
constexpr int kShelfStep = 4;
// Sizes and outlines are told apart to a quarter of a pixel.
constexpr float kStepsPerPixel = 4;

// FreeType counts in 64ths of a pixel: 1.5 gives 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

// Cut to 16 bits, the room that the key in Get has for it. 24.1 gives 96, which stands for 24.
uint64_t Steps(float pixels) {
    return static_cast<uint16_t>(pixels * kStepsPerPixel + 0.5f);
}

// Grows the glyph by `radius` all round.
void Stroke(FT_Library library, FT_Glyph& glyph, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
    if (FT_Init_FreeType(&m_library) != 0 || FT_New_Face(m_library, kFontFile, 0, &m_face) != 0) {
        m_face = nullptr;
        Log::Error("Cannot open the font {}", kFontFile);
    }
}

GlyphAtlas::~GlyphAtlas() {
    FT_Done_FreeType(m_library);
}

float GlyphAtlas::Advance(char32_t code) {
    const auto [entry, isNew] = m_advances.try_emplace(code, 0.f);
    FT_Fixed advance = 0;
    if (isNew && m_face && FT_Get_Advance(m_face, FT_Get_Char_Index(m_face, code), FT_LOAD_NO_SCALE, &advance) == 0) {
        // Unscaled advances are in font units: 1024 in an em of 2048 is 0.5. A failure leaves the
        // 0 in place and is not tried again.
        entry->second = static_cast<float>(advance) / m_face->units_per_EM;
    }
    return entry->second;
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t code, const Shape& shape) {
    const uint64_t size = Steps(shape.size), outline = Steps(shape.outline);
    // The code starts at bit 33, bold is bit 32, and size and outline take 16 bits each below.
    // Rasterising from the rounded values makes the glyph the same whichever request came first.
    const uint64_t key = uint64_t{code} << 33 | uint64_t{shape.bold} << 32 | size << 16 | outline;
    const auto [entry, isNew] = m_glyphs.try_emplace(key);
    if (isNew) entry->second = Rasterise(code, {size / kStepsPerPixel, shape.bold, outline / kStepsPerPixel});
    return entry->second;
}

const Texture* GlyphAtlas::GetTexture() {
    if (!m_texture) m_texture = Texture::FromPixels(kSide, kSide);
    return m_texture.get();
}

void GlyphAtlas::Clear() {
    m_glyphs.clear();
    m_shelves.clear();
    m_overflowed = false;
    if (!m_texture) return;
    // Store writes only inside the rims and counts on them being clear, so old pixels are wiped
    // here.
    const std::span pixels = m_texture->EditPixels();
    std::fill(pixels.begin(), pixels.end(), 0);
}

GlyphAtlas::Glyph GlyphAtlas::Rasterise(char32_t code, const Shape& shape) {
    // With no resolution given FreeType takes 72 dots per inch, so a point is a pixel.
    if (!m_face || FT_Set_Char_Size(m_face, 0, ToFixed(shape.size), 0, 0) != 0 ||
        FT_Load_Char(m_face, code, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    if (shape.bold) {
        const FT_Pos strength = ToFixed(shape.size * kBoldness);
        // Emboldening grows the outline to the right and up. Font::Advance allows for the width,
        // and moving down by half the added height keeps the glyph centred: a strength of 64 adds
        // 48 and moves it by 24.
        FT_Outline_EmboldenXY(&m_face->glyph->outline, strength, strength * 3 / 4);
        FT_Outline_Translate(&m_face->glyph->outline, 0, -strength * 3 / 8);
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(m_face->glyph, &glyph) != 0) return {};
    if (shape.outline > 0) Stroke(m_library, glyph, shape.outline);
    Glyph stored;
    // On success the bitmap replaces the outline, which is freed, so the one FT_Done_Glyph below
    // serves either way.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* picture = reinterpret_cast<FT_BitmapGlyph>(glyph);
        stored = Store(picture->bitmap, picture->left, picture->top);
    }
    FT_Done_Glyph(glyph);
    return stored;
}

GlyphAtlas::Glyph GlyphAtlas::Store(const FT_Bitmap& bitmap, int left, int top) {
    if (bitmap.width == 0 || bitmap.rows == 0) return {};
    const int width = bitmap.width + 2 * kRim, height = bitmap.rows + 2 * kRim;
    Shelf* shelf = FindShelf(width, height);
    if (!shelf) {
        m_overflowed = true;
        return {};
    }
    const int x = shelf->used, y = shelf->top;
    shelf->used += width;

    GetTexture();
    const std::span pixels = m_texture->EditPixels();
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        uint8_t* to = &pixels[((y + kRim + row) * kSide + x + kRim) * Texture::kBytesPerPixel];
        for (const uint8_t coverage : std::span(bitmap.buffer + row * bitmap.pitch, bitmap.width)) {
            // Equal channels make white multiplied by its alpha, which the vertex colour then
            // tints.
            to = std::fill_n(to, Texture::kBytesPerPixel, coverage);
        }
    }
    // A 10 x 20 bitmap with left 1 and top 18 gets a box from (0, -3) to (12, 19), rims included.
    const Vec2 corner(left - kRim, top + kRim - height);
    return {{corner, corner + Vec2(width, height)}, Vec4(x, y, x + width, y + height) / float{kSide}};
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : m_shelves) {
        // Only glyphs of the same rounded height share a shelf: 22 rows take one of 24. The
        // pointer holds until another shelf is added.
        if (shelf.height == height && shelf.used + width <= kSide) return &shelf;
    }
    const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    if (top + height > kSide || width > kSide) return nullptr;
    return &m_shelves.emplace_back(Shelf{top, height, 0});
}

}  // namespace tidehall
