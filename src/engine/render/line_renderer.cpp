/*
 * Builds a ribbon as one quad for each segment between points, with u running from 0 to 1 by
 * distance. Neighbouring quads use the same HalfWidthAt at their common point, so their edges meet
 * without a gap.
 */
#include "engine/render/line_renderer.h"

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(LineRenderer, Renderer, m_positions, m_width, m_worldSpace)

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (HasIndex(m_positions, index)) {
        m_positions[index] = position;
    } else {
        Log::Error("{} has no point {} to set", GetNode().Path(), index);
    }
}

Vec3 LineRenderer::HalfWidthAt(size_t index) const {
    const Vec3& before = m_positions[index == 0 ? 0 : index - 1];
    const Vec3& after = m_positions[std::min(index + 1, m_positions.size() - 1)];
    // The direction between the two neighbours, turned a quarter to the left: along (1, 0) a width
    // of 2 gives (0, 1).
    const Vec2 along = Normalized(Vec2(after - before));
    return Vec3(-along.y, along.x, 0) * (m_width / 2);
}

void LineRenderer::Draw(DrawList& list) {
    float length = 0;
    for (size_t i = 1; i < m_positions.size(); ++i) length += glm::distance(m_positions[i - 1], m_positions[i]);
    // No points, one point or points all in one place leave no length to divide by.
    if (!(length > 0)) return;
    if (m_worldSpace) list.UseWorldSpace();

    float u = 0;
    for (size_t i = 1; i < m_positions.size(); ++i) {
        const Vec3 from = m_positions[i - 1], to = m_positions[i];
        const Vec3 fromSide = HalfWidthAt(i - 1), toSide = HalfWidthAt(i);
        // Rounding must not carry u past 1, where the sprite would start again.
        const float nextU = std::min(u + glm::distance(from, to) / length, 1.f);
        DrawQuad(list, {{{from - fromSide, {u, 0}},
                         {from + fromSide, {u, 1}},
                         {to + toSide, {nextU, 1}},
                         {to - toSide, {nextU, 0}}}});
        u = nextU;
    }
}

}  // namespace tidehall
