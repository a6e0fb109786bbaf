// A picture as batches of triangles in screen pixels. It places, clips and culls what it is given.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/batcher.h"
#include "engine/scene/geometry.h"

namespace tidehall {

enum class Blend { Alpha, Additive };

struct Vertex {
    Vec3 position{0};
    // In the texture, as in Sprite::Uv.
    Vec2 uv{0};
    Color color;
};

// The corners in order round the edge.
using Quad = std::array<Vertex, 4>;

struct Paint {
    Paint() = default;
    Paint(const Texture* picture) : texture(picture) {}
    Paint(const Sprite& sprite, Blend how = Blend::Alpha) : texture(sprite.GetTexture().get()), blend(how) {}

    // None draws the vertex colours alone. It must live until the frame is drawn.
    const Texture* texture = nullptr;
    Blend blend = Blend::Alpha;
    bool grey = false;
    // Added, times its alpha, wherever the picture is solid.
    Color flash{0, 0, 0, 0};
};

// The texture coordinates of a point in a sprite: (0, 0) is its bottom left and (1, 1) its top right.
inline Vec2 SpriteUv(const Sprite& sprite, Vec2 fraction) {
    const Vec4 uv = sprite.Uv();
    return {Lerp(uv.x, uv.z, fraction.x), Lerp(uv.w, uv.y, fraction.y)};
}

// Bottom left, top left, top right, bottom right. `uv` is left, top, right, bottom.
Quad MakeQuad(const Rect& rect, const Vec4& uv, const Color& color);

class DrawList {
public:
    // What a group hands down to its subtree.
    struct Scope {
        Rect clip;
        float alpha = 1;
        bool grey = false;
        const Texture* mask = nullptr;
        // The mask's texture coordinates at a pixel are pixel * maskScale + maskOffset.
        Vec2 maskScale{0}, maskOffset{0};
        // The pixel scale of the outermost group, or 0 outside any.
        float restScale = 0;
    };

    void Begin(Vec2 size);
    void SetView(const Mat4& worldToScreen) { m_worldToScreen = worldToScreen; }
    const Batcher& Finish();

    // --- Space. Before each call of a Drawable it is that of the drawable's node.

    void SetTransform(const Mat4& localToWorld);
    void UseWorldSpace() { SetTransform(Mat4(1)); }
    void UseScreenSpace();
    Vec2 ToScreen(Vec3 point) const { return m_origin + m_axisX * point.x + m_axisY * point.y + m_axisZ * point.z; }
    // Pixels to one unit.
    float PixelScale() const;
    // Neither turned nor skewed.
    bool IsUpright() const;
    // Whether any of the rectangle could show: a cheap test before building a large mesh.
    bool IsVisible(const Rect& rect) const;

    // --- Drawing

    void AddMesh(const Paint& paint, std::span<const Vertex> vertices, std::span<const uint16_t> triangles);
    // Pairs of vertices, one from each edge of a ribbon.
    void AddStrip(const Paint& paint, std::span<const Vertex> vertices);
    void AddQuad(const Paint& paint, const Quad& quad);
    void AddRect(const Paint& paint, const Rect& rect, const Vec4& uv, const Color& color);
    // Here the quad's uv are fractions of the sprite as for SpriteUv, and beyond 0 to 1 the sprite repeats.
    void AddTiled(const Paint& paint, const Sprite& sprite, const Quad& quad);

    // --- For Drawable::Enclose. Clips and masks stay upright on the screen.

    // Within the clip so far.
    void ClipTo(const Rect& rect);
    // Clips to the rectangle and multiplies by the alpha of the sprite stretched over it. The innermost mask holds.
    void MaskWith(const Sprite& shape, const Rect& rect);
    void Fade(float alpha) { m_scope.alpha *= Clamp01(alpha); }
    void MakeGrey() { m_scope.grey = true; }
    // Faded out or clipped away altogether.
    bool IsHidden() const;

    const Scope& GetScope() const { return m_scope; }
    void SetScope(const Scope& scope) { m_scope = scope; }

private:
    Rect ScreenBounds(const Rect& rect) const;
    void ClipPlaced(std::span<const uint16_t> triangles);
    void AddTiles(const Paint& paint, const Sprite& sprite, const std::array<Vertex, 3>& triangle);

    Mat4 m_worldToScreen{1};
    Vec2 m_origin{0}, m_axisX{1, 0}, m_axisY{0, 1}, m_axisZ{0};
    Rect m_screen;
    Scope m_scope;
    Batcher m_batcher;
    // Scratch space, kept so that a frame allocates nothing.
    std::vector<ScreenVertex> m_placed;
    std::vector<uint16_t> m_clipped;
    std::vector<uint16_t> m_strip;
};

}  // namespace tidehall
