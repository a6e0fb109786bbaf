/*
 * Draws a sprite or a plain colour in a node's box and fits the node's size to the sprite.
 * SetSprite and OnCreate call FollowSprite, which remembers the axes that were left unsized. Draw
 * works out where the whole sprite lies and which region the fill leaves visible, then hands both
 * to a Painter. The Painter crops to that region instead of squeezing the picture into it.
 */
#include "engine/ui/image.h"

#include <glm/common.hpp>

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component_type.h"
#include "engine/ui/measure.h"

namespace tidehall {

// The names must keep the order of the enumerators, or templates would select a different mode or
// fill.
ENUM_NAMES(Image::Mode, "stretch", "contain", "cover", "tile", "plain")
ENUM_NAMES(Image::Fill, "left", "right", "bottom", "top", "clockwise", "anticlockwise")
DEFINE_COMPONENT(Image, Graphic, m_sprite, m_mode, m_fill, m_fillAmount, m_additive, m_native)

namespace {

const Rect kWhole{Vec2(0), Vec2(1)};

// Paints parts of a sprite, given as fractions of it, cut to the region that is shown.
struct Painter {
    DrawList& list;
    const Sprite& sprite;
    Paint paint;
    Color color;
    Rect shown;

    void Patch(const Rect& place, const Rect& part) const {
        const Rect cut{glm::max(place.min, shown.min), glm::min(place.max, shown.max)};
        // Drops what the fill hides, and also slices of no width or height, for which UvAt would
        // divide by zero.
        if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) return;
        const Vec2 low = UvAt(cut.min, place, part);
        const Vec2 high = UvAt(cut.max, place, part);
        // Node space has y upwards, while the texture rectangle is passed as left, top, right,
        // bottom; hence high.y before low.y.
        list.AddRect(paint, cut, {low.x, high.y, high.x, low.y}, color);
    }

    // Corners shrink evenly when they do not fit, and the caps of a bar follow its thickness, so round stays round.
    void NineSlices(const Rect& box) const {
        const Vec4 border = sprite.Border();
        // The border holds left, top, right, bottom. Low gathers left and bottom, high right and
        // top.
        const Vec2 low(border.x, border.w), high(border.z, border.y);
        const Vec2 both = low + high;
        float scale = 1;
        // Without top and bottom borders the sprite is a horizontal bar. One of 60 x 20 with caps
        // of 20, in a box of 200 x 40, gets scale 2: the caps become 40 wide and the middle takes
        // the remaining 120.
        if (both.y == 0) scale = box.Size().y / sprite.Size().y;
        if (both.x == 0) scale = box.Size().x / sprite.Size().x;
        for (const int axis : {0, 1}) {
            // Two borders of 20 in a box 30 wide bring the scale down to 0.75, so they meet at 15
            // each instead of overlapping.
            if (both[axis] > 0) scale = std::min(scale, box.Size()[axis] / both[axis]);
        }
        const Vec2 places[] = {box.min, box.min + low * scale, box.max - high * scale, box.max};
        const Vec2 parts[] = {Vec2(0), low / sprite.Size(), 1.f - high / sprite.Size(), Vec2(1)};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                Patch({{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}},
                      {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
            }
        }
    }

    void Tiles(const Rect& box) const {
        Quad quad = MakeQuad(shown, Vec4(0), color);
        // Counts in sprites from the box's corner: 250 units of a sprite 100 wide run from 0 to
        // 2.5. Measuring from the box and not from the shown part keeps the pattern still while
        // the fill changes.
        for (Vertex& corner : quad) corner.uv = (Vec2(corner.position) - box.min) / sprite.Size();
        list.AddTiled(paint, sprite, quad);
    }

    // A fan from twelve o'clock, one blade to each eighth of the turn. `way` is 1 for clockwise, else -1.
    void Sector(const Rect& place, float amount, float way) const {
        constexpr int kBlades = 8;
        std::array<Vertex, kBlades + 2> vertices;
        std::array<uint16_t, kBlades * 3> triangles{};
        const auto vertexAt = [&](Vec2 reach) {
            const Vec2 point = shown.Center() + reach * shown.Size() * 0.5f;
            return Vertex{{point, 0}, UvAt(point, place, kWhole), color};
        };
        // An amount of 0.3 gives ceil(2.4) = 3 blades, with rays at 0, 45, 90 and, cut short by
        // the min below, 108 degrees.
        const int blades = static_cast<int>(std::ceil(amount * kBlades));
        vertices[0] = vertexAt(Vec2(0));
        for (int i = 0; i <= blades; ++i) {
            const float angle = 2 * kPi * std::min(amount, static_cast<float>(i) / kBlades);
            const Vec2 ray(way * std::sin(angle), std::cos(angle));
            // Dividing by the longer side pushes the ray out to the edge of the rectangle: at 45
            // degrees it becomes (1, 1), the corner. Steps of an eighth hit the corners, so the
            // fan follows the outline.
            vertices[i + 1] = vertexAt(ray / std::max(std::abs(ray.x), std::abs(ray.y)));
        }
        for (int i = 0; i < blades; ++i) {
            // The first index of each triangle keeps its initial 0, the centre.
            triangles[i * 3 + 1] = static_cast<uint16_t>(i + 1);
            triangles[i * 3 + 2] = static_cast<uint16_t>(i + 2);
        }
        list.AddMesh(paint, std::span(vertices).first(blades + 2), std::span(triangles).first(blades * 3));
    }

    Vec2 UvAt(Vec2 point, const Rect& place, const Rect& part) const {
        return SpriteUv(sprite, part.min + part.Size() * (point - place.min) / place.Size());
    }
};

// Where the whole sprite lies; under Cover that is beyond the box.
Rect PlaceOf(const Sprite& sprite, const Rect& box, Image::Mode mode) {
    // Returns before the division below, since a plain image may have no sprite to give a size.
    if (mode != Image::Mode::Contain && mode != Image::Mode::Cover) return box;
    const Vec2 ratio = box.Size() / sprite.Size();
    // A 100 x 50 sprite in a 200 x 200 box has ratios 2 and 4: Contain makes it 200 x 100, Cover
    // 400 x 200.
    const float scale = mode == Image::Mode::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return AlignedRect(box, sprite.Size() * scale, {});
}

Rect FilledPart(Rect rect, Image::Fill fill, float amount) {
    // At 0.25 of a width of 200 the gap is 150, taken from the side opposite the fill's start. The
    // clockwise fills match no case and keep the whole rectangle.
    const Vec2 gap = rect.Size() * (1 - amount);
    if (fill == Image::Fill::Left) rect.max.x -= gap.x;
    if (fill == Image::Fill::Right) rect.min.x += gap.x;
    if (fill == Image::Fill::Bottom) rect.max.y -= gap.y;
    if (fill == Image::Fill::Top) rect.min.y += gap.y;
    return rect;
}

}  // namespace

void Image::OnCreate() {
    FollowSprite();
}

void Image::SetSprite(Sprite sprite) {
    m_sprite = std::move(sprite);
    FollowSprite();
}

void Image::Load(std::string_view path) {
    SetSprite(path.empty() ? Sprite() : Assets::Instance().GetSprite(path));
}

void Image::SetNativeSize() {
    // Sizes the node this once. It marks no axis in m_native, so it does not make later sprites
    // resize the node.
    if (m_sprite) GetNode().SetSize(m_sprite.Size());
}

void Image::FollowSprite() {
    if (!m_sprite) return;
    Node& node = GetNode();
    Vec2 size = node.Size();
    for (const int axis : {0, 1}) {
        // Where the anchors differ, a size of 0 is not taken as missing. The mark is kept because
        // the size is no longer 0 once a sprite has set it.
        const bool unsized = size[axis] == 0 && node.AnchorMin()[axis] == node.AnchorMax()[axis];
        if (unsized) m_native[axis] = 1;
    }
    const Vec2 native = m_sprite.Size();
    if (m_native == Vec2(1)) {
        size = native;
    } else if (m_native.x != 0) {
        // A 100 x 50 sprite at height 80 gives a width of 160. A bordered sprite is meant to
        // stretch, so it takes its own width instead.
        size.x = m_sprite.HasBorder() ? native.x : size.y * native.x / native.y;
    } else if (m_native.y != 0) {
        size.y = m_sprite.HasBorder() ? native.y : size.x * native.y / native.x;
    } else {
        return;
    }
    node.SetSize(size);
}

void Image::Draw(DrawList& list) {
    const bool plain = m_mode == Mode::Plain;
    const float amount = Clamp01(m_fillAmount);
    const Rect box = GetNode().LocalRect();
    // The painting below relies on this: a box with no extent would mean dividing by zero, and an
    // amount of 0 would leave the fan without blades.
    if ((!m_sprite && !plain) || Alpha() <= 0 || amount <= 0 || box.Size().x <= 0 || box.Size().y <= 0) return;

    Paint paint = plain ? Paint() : Paint(m_sprite);
    paint.blend = m_additive ? Blend::Additive : Blend::Alpha;
    paint.grey = IsGrey();
    const Rect place = PlaceOf(m_sprite, box, m_mode);
    const Painter painter{list, m_sprite, paint, GetColor(),
                          FilledPart(m_mode == Mode::Cover ? box : place, m_fill, amount)};

    // A partial turn goes before tiling and slicing; at a full 1 the image is drawn by its mode as
    // usual.
    if (amount < 1 && (m_fill == Fill::Clockwise || m_fill == Fill::Anticlockwise)) {
        painter.Sector(place, amount, m_fill == Fill::Clockwise ? 1.f : -1.f);
    } else if (m_mode == Mode::Tile) {
        painter.Tiles(box);
    } else if (m_mode == Mode::Stretch && m_sprite.HasBorder()) {
        painter.NineSlices(box);
    } else {
        painter.Patch(place, kWhole);
    }
}

}  // namespace tidehall
