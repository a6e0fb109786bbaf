// Turns control points into one point a step, along a Catmull-Rom spline.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/geometry.h"

namespace tidehall::PathBaker {

struct KeyPoint {
    Vec3 position{0};
    // A sub point shares the steps of the segment between two main points. The two ends are always main points.
    bool isSub = false;
};

struct BakedPath {
    std::vector<Vec3> points;
    // For each control point, the index of its baked point.
    std::vector<int> keys;
};

// The steps of each interval between two control points. Each share is rounded, so the sum may miss `frames`.
std::vector<int> SpreadSteps(std::span<const KeyPoint> controls, int frames);

// Empty for fewer than two control points.
BakedPath Bake(std::span<const KeyPoint> controls, int frames);

}  // namespace tidehall::PathBaker
