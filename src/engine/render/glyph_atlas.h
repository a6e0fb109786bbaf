// Rasterises glyphs with FreeType and keeps them in one texture.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/scene/geometry.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct FT_Bitmap_;

namespace tidehall {

class GlyphAtlas {
public:
    // How much wider a bold stroke is, as a fraction of the size.
    static constexpr float kBoldness = 0.04f;

    // In pixels.
    struct Shape {
        float size;
        bool bold;
        float outline;
    };

    struct Glyph {
        // Pixels from the pen; empty for a blank.
        Rect box;
        Vec4 uv{0};
    };

    GlyphAtlas();
    ~GlyphAtlas();

    // As a fraction of the size.
    float Advance(char32_t code);
    const Glyph& Get(char32_t code, const Shape& shape);
    const Texture* GetTexture();

    // Whether a glyph has been left blank for want of room.
    bool HasOverflowed() const { return m_overflowed; }
    void Clear();

private:
    struct Shelf {
        int top, height, used;
    };

    Glyph Rasterise(char32_t code, const Shape& shape);
    Glyph Store(const FT_Bitmap_& bitmap, int left, int top);
    Shelf* FindShelf(int width, int height);

    FT_LibraryRec_* m_library = nullptr;
    FT_FaceRec_* m_face = nullptr;
    std::shared_ptr<Texture> m_texture;
    std::vector<Shelf> m_shelves;
    std::unordered_map<uint64_t, Glyph> m_glyphs;
    std::unordered_map<char32_t, float> m_advances;
    bool m_overflowed = false;
};

}  // namespace tidehall
