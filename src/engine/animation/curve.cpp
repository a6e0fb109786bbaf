/*
 * Evaluates a curve as cubic Hermite segments, with slopes worked out from the neighbouring points
 * at each call, and parses such curves from text.
 */
#include "engine/animation/curve.h"

#include "engine/scene/values.h"

namespace tidehall {
namespace {

template <class T>
T Hermite(const T& from, const T& fromSlope, const T& to, const T& toSlope, float t) {
    const float rest = 1 - t;
    return (from * (1 + 2 * t) + fromSlope * t) * rest * rest + (to * (3 - 2 * t) - toSlope * rest) * t * t;
}

float Secant(Vec2 from, Vec2 to) {
    return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0;
}

}  // namespace

// Inner points take the harmonic mean of the two secants, so 1 and 3 give 1.5. Where the secants
// differ in sign, or one is flat, the slope is 0, which keeps a peak from overshooting.
float Curve::Slope(size_t index) const {
    if (index == 0) return Secant(m_points[0], m_points[1]);
    const float before = Secant(m_points[index - 1], m_points[index]);
    if (index + 1 == m_points.size()) return before;
    const float after = Secant(m_points[index], m_points[index + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (m_points.empty()) return 0;
    if (!(time > m_points.front().x)) return m_points.front().y;
    if (time >= m_points.back().x) return m_points.back().y;
    // Points may share a time. The search passes all of them, so a jump takes its last value and
    // the span stays above 0.
    size_t next = 1;
    while (m_points[next].x <= time) ++next;
    const Vec2 from = m_points[next - 1], to = m_points[next];
    const float span = to.x - from.x;
    // Slopes are per unit of time, and Hermite runs from 0 to 1, hence the factor.
    return Hermite(from.y, Slope(next - 1) * span, to.y, Slope(next) * span, (time - from.x) / span);
}

bool ParseValue(std::string_view text, Curve& value) {
    std::vector<Vec2> points;
    for (const std::string_view point : Split(text, ',')) {
        if (!ParseValue(point, points.emplace_back())) return false;
    }
    if (!std::ranges::is_sorted(points, {}, [](Vec2 point) { return point.x; })) return false;
    value = Curve(std::move(points));
    return true;
}

}  // namespace tidehall
