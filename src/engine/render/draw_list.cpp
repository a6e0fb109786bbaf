/*
 * Turns meshes, strips, quads and tiled sprites into screen vertices and hands them to the
 * batcher. Begin sets up the screen, clip and transform; drawing calls then use the transform and
 * scope of the moment, and Finish closes the batches. Each shape ends in AddMesh, which applies
 * fading, drops what cannot be seen and cuts the rest to the clip. Clips are upright rectangles in
 * screen pixels.
 */
#include "engine/render/draw_list.h"

#include <glm/common.hpp>
#include <limits>
#include <utility>

namespace tidehall {
namespace {

// AddMesh knows a quad by the address of this array, so quads must be passed with it and not with
// a copy.
constexpr std::array<uint16_t, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};
constexpr float kFaintest = 0.5f / 255;
constexpr float kHuge = std::numeric_limits<float>::max();
// Inside out, so that the first point to extend it sets both corners; left as it is, it has no
// area.
constexpr Rect kNowhere{Vec2(kHuge), Vec2(-kHuge)};
constexpr size_t kMostVertices = std::numeric_limits<uint16_t>::max();
constexpr float kMostTiles = 1024;

// A triangle gains at most one corner from each side of a rectangle.
constexpr size_t kMostCorners = 7;
constexpr std::array<uint16_t, 3 * (kMostCorners - 2)> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};

void Extend(Rect& rect, Vec2 point) {
    rect.min = glm::min(rect.min, point);
    rect.max = glm::max(rect.max, point);
}

Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

bool HasArea(const Rect& rect) {
    return rect.min.x < rect.max.x && rect.min.y < rect.max.y;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

uint8_t ToByte(float value) {
    return value > 0 ? static_cast<uint8_t>(std::min(value, 1.f) * 255 + 0.5f) : 0;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

ScreenVertex Between(const ScreenVertex& a, const ScreenVertex& b, float t) {
    ScreenVertex v{
        Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.maskUv, b.maskUv, t), {}, a.effect, a.fromSecond};
    for (size_t i = 0; i < v.color.size(); ++i) v.color[i] = ToByte(Lerp<float>(a.color[i], b.color[i], t) / 255);
    return v;
}

// What is left of a triangle where one of its attributes lies inside a rectangle.
template <class V>
struct Polygon {
    std::array<V, kMostCorners> corners;
    size_t count = 3;

    void CutTo(const Rect& rect, Vec2 V::*attribute) {
        for (int axis = 0; axis < 2; ++axis) {
            Keep([&](const V& v) { return (v.*attribute)[axis] - rect.min[axis]; });
            Keep([&](const V& v) { return rect.max[axis] - (v.*attribute)[axis]; });
        }
    }

    // Walks the outline and keeps the part where the depth is not negative. An edge that crosses
    // over gets a new corner where the depth is 0: from 2 to -6 that is 2 / 8 = 0.25 of the way. A
    // corner exactly on the line is kept once, as the product is then 0.
    void Keep(auto depthInside) {
        const auto before = corners;
        const size_t countBefore = std::exchange(count, 0);
        for (size_t i = 0; i < countBefore; ++i) {
            const V& from = before[i];
            const V& to = before[(i + 1) % countBefore];
            const float a = depthInside(from), b = depthInside(to);
            if (a >= 0 && count < kMostCorners) corners[count++] = from;
            if (a * b < 0 && count < kMostCorners) corners[count++] = Between(from, to, a / (a - b));
        }
    }

    std::span<const V> Corners() const { return {corners.data(), count}; }
    std::span<const uint16_t> Triangles() const { return {kFan.data(), count < 3 ? 0 : 3 * (count - 2)}; }
};

// For a convex quad.
bool Covers(std::span<const ScreenVertex> quad, const Rect& rect) {
    for (const Vec2& corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        // A point inside a convex quad lies on the same side of all its edges, whichever way the
        // quad winds, so seeing both sides means it is outside. A point right on an edge counts as
        // right, which is inside for MakeQuad's clockwise order.
        bool left = false, right = false;
        for (size_t i = 0; i < quad.size(); ++i) {
            const Vec2 edge = quad[(i + 1) % quad.size()].position - quad[i].position;
            const Vec2 toCorner = corner - quad[i].position;
            (edge.x * toCorner.y > edge.y * toCorner.x ? left : right) = true;
        }
        if (left && right) return false;
    }
    return true;
}

}  // namespace

Quad MakeQuad(const Rect& rect, const Vec4& uv, const Color& color) {
    return {{{{rect.min.x, rect.min.y, 0}, {uv.x, uv.w}, color},
             {{rect.min.x, rect.max.y, 0}, {uv.x, uv.y}, color},
             {{rect.max.x, rect.max.y, 0}, {uv.z, uv.y}, color},
             {{rect.max.x, rect.min.y, 0}, {uv.z, uv.w}, color}}};
}

void DrawList::Begin(Vec2 size) {
    m_screen = {Vec2(0), size};
    m_scope = {.clip = m_screen};
    m_worldToScreen = Mat4(1);
    UseScreenSpace();
    m_batcher.Begin(size);
}

const Batcher& DrawList::Finish() {
    m_batcher.Finish();
    return m_batcher;
}

void DrawList::SetTransform(const Mat4& localToWorld) {
    // Only x and y on the screen are worked out, so the z row is dropped. The origin alone takes
    // the translation, since the axes are directions.
    const Vec2 x(m_worldToScreen[0]), y(m_worldToScreen[1]), z(m_worldToScreen[2]);
    const auto project = [&](const Vec4& v) { return x * v.x + y * v.y + z * v.z; };
    m_axisX = project(localToWorld[0]);
    m_axisY = project(localToWorld[1]);
    m_axisZ = project(localToWorld[2]);
    m_origin = project(localToWorld[3]) + Vec2(m_worldToScreen[3]);
}

void DrawList::UseScreenSpace() {
    m_axisX = {1, 0};
    m_axisY = {0, 1};
    m_axisZ = m_origin = Vec2(0);
}

float DrawList::PixelScale() const {
    return std::max(glm::length(m_axisX), glm::length(m_axisY));
}

bool DrawList::IsUpright() const {
    constexpr float kTolerance = 1e-4f;
    return std::abs(m_axisX.y) < kTolerance * m_axisX.x && std::abs(m_axisY.x) < kTolerance * m_axisY.y;
}

Rect DrawList::ScreenBounds(const Rect& rect) const {
    const Vec2 centre = ToScreen(Vec3(rect.Center(), 0));
    // Half the sum of the absolute axes gives the box round a turned rectangle: a 2 by 2 one
    // turned by 45 degrees reaches 1.41 each way.
    const Vec2 half = (glm::abs(m_axisX * rect.Size().x) + glm::abs(m_axisY * rect.Size().y)) * 0.5f;
    return {centre - half, centre + half};
}

bool DrawList::IsVisible(const Rect& rect) const {
    return HasArea(Intersection(ScreenBounds(rect), m_scope.clip));
}

bool DrawList::IsHidden() const {
    return m_scope.alpha < kFaintest || !HasArea(m_scope.clip);
}

void DrawList::AddMesh(const Paint& paint, std::span<const Vertex> vertices, std::span<const uint16_t> triangles) {
    const Color& flash = paint.flash;
    const std::array effect{ToByte(flash.r * flash.a), ToByte(flash.g * flash.a), ToByte(flash.b * flash.a),
                            ToByte(paint.grey || m_scope.grey)};
    const bool additive = paint.blend == Blend::Additive;
    Rect bounds = kNowhere;
    float faintest = 1, strongest = 0;
    m_placed.clear();
    for (const Vertex& vertex : vertices) {
        const Vec2 at = ToScreen(vertex.position);
        const Color& c = vertex.color;
        // Colours are multiplied by this: 1, 0.5, 0 at an alpha of 0.5 becomes 128, 64, 0, with
        // 128 as its alpha byte, or 0 if additive.
        const float alpha = Clamp01(c.a) * m_scope.alpha;
        m_placed.push_back(
            {at,
             vertex.uv,
             at * m_scope.maskScale + m_scope.maskOffset,
             {ToByte(c.r * alpha), ToByte(c.g * alpha), ToByte(c.b * alpha), ToByte(additive ? 0 : alpha)},
             effect});
        Extend(bounds, at);
        faintest = std::min(faintest, alpha);
        strongest = std::max(strongest, alpha);
    }
    const Rect shown = Intersection(bounds, m_scope.clip);
    if (strongest < kFaintest || !HasArea(shown)) return;

    BatchNeeds needs{paint.texture, m_scope.mask, effect != decltype(effect){},
                     additive || m_scope.mask || faintest < 1 - kFaintest};
    // A pixel is filled when its centre is covered, so a quad fills a screen 1366 wide once it
    // reaches from 0.5 to 1365.5.
    const Rect pixelCentres{m_screen.min + 0.5f, m_screen.max - 0.5f};
    needs.coversScreen = !needs.translucent && triangles.data() == kQuadTriangles.data() &&
                         Encloses(shown, pixelCentres) && Covers(m_placed, pixelCentres);

    // Clipping here, and not with a scissor, keeps clipped meshes in their batch. The screen's edge clips by itself.
    if (!Encloses(m_scope.clip, Intersection(bounds, m_screen))) {
        ClipPlaced(triangles);
        triangles = m_clipped;
    }
    if (!triangles.empty()) m_batcher.Add(needs, shown, m_placed, triangles);
}

void DrawList::ClipPlaced(std::span<const uint16_t> triangles) {
    m_clipped.clear();
    // Goes on only while a whole polygon still fits, so that indices stay within 16 bits; the
    // triangles after that are left out.
    for (size_t i = 0; i + 3 <= triangles.size() && m_placed.size() + kMostCorners <= kMostVertices; i += 3) {
        Polygon<ScreenVertex> piece{{m_placed[triangles[i]], m_placed[triangles[i + 1]], m_placed[triangles[i + 2]]}};
        piece.CutTo(m_scope.clip, &ScreenVertex::position);
        // Must come before the insert, as the present size is where the piece's corners will
        // begin. The original vertices stay in front, since later triangles still refer to them.
        for (const uint16_t index : piece.Triangles()) m_clipped.push_back(m_placed.size() + index);
        m_placed.insert(m_placed.end(), piece.Corners().begin(), piece.Corners().end());
    }
}

void DrawList::AddStrip(const Paint& paint, std::span<const Vertex> vertices) {
    const size_t indexCount = vertices.size() < 3 ? 0 : 3 * (vertices.size() - 2);
    // Gives 0 1 2, 1 2 3, 2 3 4 and so on. The list is kept between calls, and only a longer strip
    // adds to it.
    for (size_t i = m_strip.size(); i < indexCount; ++i) m_strip.push_back(i / 3 + i % 3);
    AddMesh(paint, vertices, std::span(m_strip).first(indexCount));
}

void DrawList::AddQuad(const Paint& paint, const Quad& quad) {
    AddMesh(paint, quad, kQuadTriangles);
}

void DrawList::AddRect(const Paint& paint, const Rect& rect, const Vec4& uv, const Color& color) {
    AddQuad(paint, MakeQuad(rect, uv, color));
}

void DrawList::AddTiled(const Paint& paint, const Sprite& sprite, const Quad& quad) {
    // Texture coordinates count in tiles here, so a quad within 0 to 1 shows the sprite at most
    // once and needs no cutting.
    const Rect oneTile{Vec2(0), Vec2(1)};
    if (std::all_of(quad.begin(), quad.end(), [&](const Vertex& v) { return oneTile.Contains(v.uv); })) {
        Quad mapped = quad;
        for (Vertex& vertex : mapped) vertex.uv = SpriteUv(sprite, vertex.uv);
        AddQuad(paint, mapped);
        return;
    }
    AddTiles(paint, sprite, {quad[0], quad[1], quad[2]});
    AddTiles(paint, sprite, {quad[0], quad[2], quad[3]});
}

// A sprite in an atlas cannot repeat by itself, so the triangle is cut wherever the sprite starts again.
void DrawList::AddTiles(const Paint& paint, const Sprite& sprite, const std::array<Vertex, 3>& triangle) {
    Rect reach = kNowhere;
    for (const Vertex& vertex : triangle) Extend(reach, vertex.uv);
    const Vec2 first = glm::floor(reach.min);
    // Coordinates from 0.25 to 2.5 start at tile 0 and give a count of 3. One tile remains even
    // when they all sit on the same whole number.
    const Vec2 count = glm::max(glm::ceil(reach.max) - first, 1.f);
    // Above the limit nothing is drawn; the test is negated so that NaN is refused too.
    if (!(count.x * count.y <= kMostTiles)) return;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 tile = first + Vec2(column, row);
            Polygon<Vertex> piece{{triangle[0], triangle[1], triangle[2]}};
            piece.CutTo({tile, tile + 1.f}, &Vertex::uv);
            for (Vertex& corner : piece.corners) corner.uv = SpriteUv(sprite, corner.uv - tile);
            AddMesh(paint, piece.Corners(), piece.Triangles());
        }
    }
}

void DrawList::ClipTo(const Rect& rect) {
    // Clips can only shrink, and a turned rectangle counts by its upright bounds under the current
    // transform.
    m_scope.clip = Intersection(m_scope.clip, ScreenBounds(rect));
}

void DrawList::MaskWith(const Sprite& shape, const Rect& rect) {
    ClipTo(rect);
    // The clip now lies within the bounds of rect, so a clip with area rules out dividing by a
    // size of 0 below. Without a shape just the clip remains.
    if (!shape || IsHidden()) return;
    const Rect bounds = ScreenBounds(rect);
    const Vec2 bottomLeft = SpriteUv(shape, Vec2(0));
    m_scope.mask = shape.GetTexture().get();
    // Scale and offset take a pixel straight to the mask's coordinates: bounds of 100 to 300 and
    // coordinates of 0.5 to 0.7 give 0.001 and 0.4, so pixel 200 reads 0.6.
    m_scope.maskScale = (SpriteUv(shape, Vec2(1)) - bottomLeft) / bounds.Size();
    m_scope.maskOffset = bottomLeft - bounds.min * m_scope.maskScale;
}

}  // namespace tidehall
