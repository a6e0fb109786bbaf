/*
 * Shapes and draws a swimming fish as a strip of columns from nose to tail. OnUpdate advances the
 * phase behind the strokes, Spine turns phase and curvature into the height of the backbone, Shape
 * sets the columns across it, and DrawMesh maps a picture onto them. Draw shapes the body once and
 * uses the result twice, first for the shadow and then for the fish.
 */
#include "fish/session/fish/fish_body.h"

#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

constexpr float kTurn = 2 * kPi;
constexpr int kMostSegments = 24;
// A column of the mesh holds both edges and, for a fish with limbs, both sides of its core.
constexpr int kPlainRows = 2;
constexpr int kLimbRows = 4;

// Built at compile time for the longest strip. Cells run column by column, so a shorter strip uses
// just the front of the table.
template <int Rows>
constexpr auto kTriangles = [] {
    std::array<uint16_t, kMostSegments*(Rows - 1) * 6> triangles{};
    auto next = triangles.begin();
    for (int cell = 0; cell < kMostSegments * (Rows - 1); ++cell) {
        // Skips the last vertex of each column, which starts no cell. With four rows, cells 0, 1
        // and 2 start at vertices 0, 1 and 2, and cell 3 starts at 4.
        const int corner = cell + cell / (Rows - 1);
        // Two triangles per cell; the first cell of a plain strip gives 0, 1, 2 and 1, 3, 2.
        for (const int step : {0, 1, Rows, 1, Rows + 1, Rows}) *next++ = static_cast<uint16_t>(corner + step);
    }
    return triangles;
}();

constexpr float kShadowOpacity = 0.36f;
// In world units. A larger fish swims higher, so its shadow falls further.
constexpr Vec2 kShadowShift{0.16f, -0.3f};
constexpr float kShadowShiftPerLength = 1.f / 150;
// The furthest that a turn moves the nose and the tail aside, as a share of half the length.
constexpr float kDeepestBend = 0.3f;
constexpr float kSteeringEase = 0.12f;

}  // namespace

DEFINE_COMPONENT(FishBody, Drawable, m_sprite, m_shadow, m_disc, m_fit, m_segments, m_rate, m_sway, m_waves, m_headSway,
                 m_row, m_flap, m_core, m_pulse, m_upright, m_spin, m_tempo, m_effort, m_swell, m_color)

void FishBody::Reset(int seed) {
    constexpr int kPhases = 89;
    constexpr float kGoldenAngle = 2.4f;
    // Consecutive ids start 2.4 radians apart. The phase may begin as high as 211.2, which the
    // sine accepts and OnUpdate lowers by a turn each frame.
    m_phase = static_cast<float>(seed % kPhases) * kGoldenAngle;
    m_curvature = 0;
    m_frozen = false;
}

void FishBody::Steer(float curvature) {
    // A body without sway, or on a disc, stays straight.
    if (m_sway == 0 || m_disc) return;
    // Bent moves a point at half length h aside by curvature * h * h / 2. For h = 100 the limit is
    // 0.006, which gives 30, the 0.3 share.
    const float limit = 2 * kDeepestBend / HalfLength();
    // Covers 12 percent of the remaining way per call, so a sharp corner in the path bends the
    // body gradually.
    m_curvature = Lerp(m_curvature, std::clamp(curvature, -limit, limit), kSteeringEase);
}

void FishBody::OnUpdate() {
    // Phase and spin both stop, so the fish holds its pose.
    if (m_frozen) return;
    m_phase += Time::Delta() * m_rate * m_tempo * kTurn;
    if (m_phase > kTurn) m_phase -= kTurn;
    if (m_spin != 0) m_turned = std::fmod(m_turned + Time::Delta() * m_spin * m_tempo * kDegToRad, kTurn);
}

float FishBody::Spine(float along) const {
    // Squaring keeps the front calm: with a head share of 0.1, the middle of the body swings by
    // 0.325 of the full amount.
    const float swing = m_sway * m_effort * Lerp(m_headSway, 1.f, along * along);
    // Subtracting the position makes the wave travel from nose to tail as the phase grows.
    const float wave = swing == 0 ? 0 : swing * std::sin(m_phase - along * m_waves * kTurn);
    return Bent({(0.5f - along) * m_sprite.Size().x, wave}).y;
}

size_t FishBody::Shape(std::span<Vertex> vertices) const {
    // The cross-sections turn only partly with the backbone, or wide fins would fold over one another.
    constexpr float kSectionTurn = 0.7f;
    // A stroke reaches the back of the body later than the front.
    constexpr float kLimbLag = 2.5f;
    // At least one segment avoids a division by zero, and the upper bound keeps within the vertex
    // buffers and the triangle table.
    const int segments = std::clamp(m_segments, 1, kMostSegments);
    const float step = 1.f / static_cast<float>(segments);
    const Vec2 size = m_sprite.Size();
    const float stretch = m_pulse == 0 ? 0 : m_pulse * m_effort * std::sin(m_phase);
    const Vec2 scale = Vec2(1 + stretch, 1 - stretch) * m_fit * m_swell;

    size_t count = 0;
    // Three neighbouring heights slide along the body, so each column needs one new Spine call.
    // Starting a step before the nose gives the first column a slope too.
    float ahead = Spine(-step), here = Spine(0);
    for (int column = 0; column <= segments; ++column) {
        const float along = static_cast<float>(column) * step;
        const float behind = Spine(along + step);
        const Vec2 centre{(0.5f - along) * size.x, here};
        // At right angles to the line from the point ahead to the one behind, but for the damping,
        // and half the picture's height long.
        const Vec2 across = glm::normalize(Vec2((behind - ahead) * kSectionTurn, 2 * step * size.x)) * size.y / 2.f;
        const auto add = [&](float side, Vec2 shift) {
            vertices[count].position = {(centre + across * side + shift) * scale, 0};
            vertices[count++].uv = {1 - along, (1 + side) / 2};
        };
        if (HasLimbs()) {
            const float stroke = m_phase - along * kLimbLag;
            const float sweep = m_row * m_effort * std::sin(stroke);
            // Both edges move inwards, by at most m_flap times half the height: 20 for a share of
            // 0.5 and a height of 80.
            const float fold = m_flap * (1 - std::cos(stroke)) * size.y / 4;
            add(-1, {sweep, fold});
            add(-m_core, {});
            add(m_core, {});
            add(1, {sweep, -fold});
        } else {
            add(-1, {});
            add(1, {});
        }
        ahead = std::exchange(here, behind);
    }
    return count;
}

// The vertices come with fractions of the picture for texture points.
void FishBody::DrawMesh(DrawList& list, std::span<Vertex> vertices, const Paint& paint, const Sprite& sprite,
                        Color color) const {
    const Vec4 uv = sprite.Uv();
    for (Vertex& vertex : vertices) {
        vertex.uv = {Lerp(uv.x, uv.z, vertex.uv.x), Lerp(uv.w, uv.y, vertex.uv.y)};
        vertex.color = color;
    }
    const size_t rows = HasLimbs() ? kLimbRows : kPlainRows;
    const uint16_t* triangles = HasLimbs() ? kTriangles<kLimbRows>.data() : kTriangles<kPlainRows>.data();
    // Ten vertices in two rows are five columns, hence four cells and 24 indices.
    list.AddMesh(paint, vertices, {triangles, (vertices.size() / rows - 1) * (rows - 1) * 6});
}

void FishBody::DrawDisc(DrawList& list, const Paint& paint, const Sprite& sprite, Color color) const {
    const Vec2 half = sprite.Size() * m_swell / 2.f;
    Quad quad = MakeQuad({-half, half}, sprite.Uv(), color);
    const Quat turn = EulerToQuat({0, 0, m_turned * kRadToDeg});
    for (Vertex& corner : quad) corner.position = turn * corner.position;
    list.AddQuad(paint, quad);
}

Mat4 FishBody::Placement() const {
    constexpr float kRocking = 0.14f;
    Mat4 placement = GetNode().WorldMatrix();
    // Replaces the node's rotation but keeps its position and the scale found in the first column.
    if (m_upright) {
        const float angle = m_turned + kRocking * m_effort * std::sin(m_phase);
        const Vec2 right = Vec2(std::cos(angle), std::sin(angle)) * glm::length(Vec3(placement[0]));
        placement[0] = {right, 0, 0};
        placement[1] = {-right.y, right.x, 0, 0};
    }
    return placement;
}

void FishBody::Draw(DrawList& list) {
    const Vec2 reach = m_shadow.Size() * m_swell * 0.75f;
    if (!m_visible || !list.IsVisible({-reach, reach})) return;

    // Kept between fish, since filling so many vertices with defaults would cost more than shaping a few.
    thread_local std::array<Vertex, (kMostSegments + 1) * kLimbRows> bodyVertices, shadowVertices;
    const std::span<Vertex> body(bodyVertices.data(), Shape(bodyVertices));
    const Mat4 placement = Placement();

    Mat4 onFloor = placement;
    // Added to the world position, so the shadow falls the same way however the fish is turned. A
    // half length of 150 doubles the shift.
    onFloor[3] += Vec4(kShadowShift * (1 + HalfLength() * kShadowShiftPerLength), 0, 0);
    list.SetTransform(onFloor);
    const Color shade = Color().WithAlpha(kShadowOpacity * m_color.a);
    if (m_disc) {
        DrawDisc(list, m_shadow, m_shadow, shade);
    } else {
        const Vec3 margin{m_shadow.Size() / m_sprite.Size(), 1};
        // Must copy before the body's own DrawMesh, which overwrites the picture fractions in
        // place. The margin widens the shape to the shadow's size.
        for (size_t i = 0; i < body.size(); ++i) shadowVertices[i] = {body[i].position * margin, body[i].uv, shade};
        DrawMesh(list, {shadowVertices.data(), body.size()}, m_shadow, m_shadow, shade);
    }

    list.SetTransform(placement);
    if (m_disc) DrawDisc(list, m_disc, m_disc, m_color);
    Paint paint(m_sprite);
    // A tint alone would hardly show on a dark fish.
    paint.flash = {m_rimColor.r - std::min(m_rimColor.g, m_rimColor.b), 0, 0, m_rimColor == Color() ? 0.f : 0.8f};
    DrawMesh(list, body, paint, m_sprite, m_color * m_rimColor);
}

}  // namespace tidehall
