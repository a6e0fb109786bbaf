/*
 * Draws the floor in four layers, back to front: the painting, the sunlight added on top, the
 * bubbles and the shadow round the edge. The painting and the light share a grid whose texture
 * points are shifted by sine swells, which makes the water seem to move. Everything is worked out
 * afresh from the material's values and its clock, so no state passes from one frame to the next.
 */
#include "fish/session/scene/sea_floor.h"

#include "base/random.h"
#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

constexpr int kColumns = 16;
constexpr int kRows = 10;
constexpr float kTurn = 2 * kPi;

constexpr auto kGridTriangles = [] {
    std::array<uint16_t, kColumns * kRows * 6> triangles{};
    auto next = triangles.begin();
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        // A row has 17 corners for 16 cells, so each finished row skips one more: cell 16 starts
        // at corner 17. The steps then split the cell into two triangles.
        const int corner = cell + cell / kColumns;
        for (const int step : {0, 1, kColumns + 1, 1, kColumns + 2, kColumns + 1}) {
            *next++ = static_cast<uint16_t>(corner + step);
        }
    }
    return triangles;
}();

// `shade` gives the texture point and colour of a place from -0.5 to 0.5.
template <class Shade>
void DrawGrid(DrawList& list, const Paint& paint, Shade shade) {
    std::array<Vertex, (kColumns + 1) * (kRows + 1)> vertices;
    for (int i = 0; i < std::ssize(vertices); ++i) {
        // The inner division is between whole numbers and gives the row: corner 17 is column 0 of
        // row 1, at (-0.5, -0.4).
        const Vec2 place = Vec2(i % (kColumns + 1), i / (kColumns + 1)) / Vec2(kColumns, kRows) - 0.5f;
        vertices[i].position = {place, 0};
        shade(place, vertices[i]);
    }
    list.AddMesh(paint, vertices, kGridTriangles);
}

// Two crossing swells, each part from -1 to 1.
Vec2 Swell(Vec2 place, float count, float phase) {
    const Vec2 angle = place * count * kTurn;
    return {std::sin(angle.y + angle.x * 0.6f + phase), std::cos(angle.x * 1.3f - angle.y * 0.5f + phase * 0.8f)};
}

}  // namespace

DEFINE_COMPONENT(SeaFloor, Renderer, m_light, m_bubble)

void SeaFloor::Draw(DrawList& list) {
    if (!list.IsVisible({Vec2(-0.5f), Vec2(0.5f)})) return;
    DrawPainting(list);
    DrawLight(list);
    DrawBubbles(list);
    DrawShadow(list);
}

float SeaFloor::Aspect() const {
    const Vec3 scale = GetNode().WorldScale();
    // A flat node counts as square, which avoids a division by zero.
    return scale.y > 0 ? scale.x / scale.y : 1;
}

Vec2 SeaFloor::Crop(const Sprite& sprite) const {
    // Above 1 the screen is wider than the sprite, so height is cut; otherwise width is. A 2:1
    // screen and a square sprite give 2, and so the full width and half the height.
    const float wider = Aspect() * sprite.Size().y / sprite.Size().x;
    return wider > 1 ? Vec2(1, 1 / wider) : Vec2(wider, 1);
}

void SeaFloor::DrawPainting(DrawList& list) const {
    const float height = Value(kRippleHeight), count = Value(kRippleCount);
    const float phase = Value(kTime) * Value(kRippleSpeed);
    // Leaves a margin for the ripple, so that it never reads past the sprite's edge: at a height
    // of 0.01 the farthest point is 0.5 * 0.98 + 0.01 = 0.5 from the middle.
    const Vec2 crop = Crop(GetSprite()) * (1 - 2 * height);
    const Color color = GetMaterial().GetColor(kFloorColor);
    DrawGrid(list, GetSprite(), [&](Vec2 place, Vertex& vertex) {
        vertex.uv = SpriteUv(GetSprite(), 0.5f + place * crop + Swell(place, count, phase) * height);
        vertex.color = color;
    });
}

void SeaFloor::DrawLight(DrawList& list) const {
    constexpr float kDrift = 0.04f, kWarp = 0.012f, kWarpCount = 2.2f, kPatchCount = 1.1f;
    constexpr float kFaintest = 0.35f, kEdgeFade = 1.5f;
    const float phase = Value(kTime) * Value(kLightSpeed), shimmer = Value(kTime) * Value(kShimmerSpeed);
    // The same margin for drift and warp together: 0.448 + 0.052 = 0.5. A scale below 1 counts as
    // 1, since it would widen the crop beyond that margin.
    const Vec2 crop = Crop(m_light) * (1 - 2 * (kDrift + kWarp)) / std::max(Value(kLightScale), 1.f);
    const Vec2 centre = 0.5f + Vec2(std::sin(phase * 0.13f), std::cos(phase * 0.17f)) * kDrift;
    const Color color = GetMaterial().GetColor(kLightColor);
    DrawGrid(list, {m_light, Blend::Additive}, [&](Vec2 place, Vertex& vertex) {
        const Vec2 patch = Swell(place, kPatchCount, shimmer);
        // The product runs from -1 to 1, so the strength stays between 0.35 and 1.
        const float strength = Lerp(kFaintest, 1.f, (patch.x * patch.y + 1) / 2);
        vertex.uv = SpriteUv(m_light, centre + place * crop + Swell(place, kWarpCount, phase) * kWarp);
        // The light dims away from the middle: the factor is 1 there and 1 - 1.5 * 0.5 = 0.25 in
        // the corners.
        vertex.color = color.WithAlpha(color.a * strength * (1 - kEdgeFade * glm::dot(place, place)));
    });
}

void SeaFloor::DrawBubbles(DrawList& list) const {
    constexpr int kVents = 7, kBubblesPerVent = 4;
    constexpr float kRise = 0.3f, kWobble = 0.006f, kTrail = 0.09f, kOpacity = 0.7f;
    const float time = Value(kTime) * Value(kBubbleSpeed);
    // The node's square is stretched to the screen, so widths are divided by the aspect to keep
    // bubbles round.
    const Vec2 square{1 / Aspect(), 1};
    for (int vent = 0; vent < kVents; ++vent) {
        // Each burst of a vent has its own seed, so the bubbles need no state.
        const float bursts = time + static_cast<float>(vent) / kVents;
        Random random(static_cast<uint64_t>(bursts) * kVents + vent);
        const Vec2 source{random.Range(-0.47f, 0.47f), random.Range(-0.5f, 0.2f)};
        for (int bubble = 0; bubble < kBubblesPerVent; ++bubble) {
            // Drawn before the age test, so that a bubble that is not showing still uses up its
            // number and the others keep their sizes.
            const float radius = random.Range(0.005f, 0.014f);
            // Bubbles start 0.09 of a burst apart and live for 0.64 of it. The last one ends at
            // 0.91, so none is visible when the seed changes.
            const float age = (bursts - std::floor(bursts) - kTrail * bubble) / (1 - kTrail * kBubblesPerVent);
            if (age <= 0 || age >= 1) continue;
            const Vec2 centre = source + Vec2(std::sin(age * 2 * kTurn + bubble) * kWobble, age * kRise);
            const Vec2 half = square * radius * (0.5f + age);
            list.AddRect(m_bubble, {centre - half, centre + half}, m_bubble.Uv(),
                         Color().WithAlpha(kOpacity * std::sin(age * kPi)));
        }
    }
}

void SeaFloor::DrawShadow(DrawList& list) const {
    constexpr float kWidth = 0.08f, kDarkest = 0.75f;
    constexpr Color kShade = Color::Rgb(0x020A1C);
    const Vec2 width{kWidth / Aspect(), kWidth};
    // Five pairs of an inner and an outer point; the fifth repeats the first to close the ring.
    std::array<Vertex, 10> ring;
    for (int i = 0; i < 5; ++i) {
        // Round the edge from the bottom left, and back to it.
        const int turn = i % 4;
        const Vec2 corner{turn >= 2 ? 0.5f : -0.5f, turn == 1 || turn == 2 ? 0.5f : -0.5f};
        const Vec2 outward{corner.x > 0 ? 1.f : -1.f, corner.y > 0 ? 1.f : -1.f};
        ring[2 * i] = {.position = {corner, 0}, .color = kShade.WithAlpha(kDarkest)};
        ring[2 * i + 1] = {.position = {corner + outward * width, 0}, .color = kShade.WithAlpha(0)};
    }
    list.AddStrip(Paint(), ring);
}

}  // namespace tidehall
