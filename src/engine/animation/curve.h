// A smooth function through authored points.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace tidehall {

// It never overshoots between two points, and is level beyond the first and the last.
class Curve {
public:
    Curve() = default;
    // Points are (time, value), in rising order of time.
    explicit Curve(std::vector<Vec2> points) : m_points(std::move(points)) {}

    // 0 for a curve without points.
    float Evaluate(float time) const;
    const std::vector<Vec2>& Points() const { return m_points; }

private:
    float Slope(size_t index) const;

    std::vector<Vec2> m_points;
};

// "0 0, 0.4 1, 1 0"
bool ParseValue(std::string_view text, Curve& value);

}  // namespace tidehall
