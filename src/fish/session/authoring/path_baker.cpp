/*
 * Bakes control points into a list of points, one for each step along a smooth curve. SpreadSteps
 * first divides the steps among the intervals, then Bake walks each interval and records where
 * each control point landed.
 */
#include "fish/session/authoring/path_baker.h"

#include "fish/session/paths/steps.h"

namespace tidehall::PathBaker {
namespace {

int Share(int steps, size_t parts) {
    return RoundToEven(static_cast<float>(steps) / static_cast<float>(parts));
}

// The spline needs a neighbour beyond each end: the point across the join of a closed path, or else a mirror image.
std::vector<Vec3> Extended(std::span<const KeyPoint> controls) {
    const Vec3 first = controls.front().position, second = controls[1].position;
    const Vec3 last = controls.back().position, lastButOne = controls[controls.size() - 2].position;
    const bool isClosed = first == last;
    // With neighbours at 10 and 30 on an open path, the extra point is 20 before the first, at
    // -10.
    std::vector<Vec3> points{isClosed ? lastButOne : 2.f * first - second};
    for (const KeyPoint& control : controls) points.push_back(control.position);
    points.push_back(isClosed ? second : 2.f * last - lastButOne);
    return points;
}

// From b at 0 to c at 1.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float u) {
    return 0.5f * ((((3.f * (b - c) + d - a) * u + (2.f * a - 5.f * b + 4.f * c - d)) * u + (c - a)) * u + 2.f * b);
}

}  // namespace

std::vector<int> SpreadSteps(std::span<const KeyPoint> controls, int frames) {
    std::vector<size_t> intervalsOfSegment;
    size_t segmentStart = 0;
    for (size_t i = 1; i < controls.size(); ++i) {
        // The last point closes a segment even if it is marked as a sub point.
        if (controls[i].isSub && i + 1 < controls.size()) continue;
        intervalsOfSegment.push_back(i - segmentStart);
        segmentStart = i;
    }
    std::vector<int> steps;
    for (const size_t intervals : intervalsOfSegment) {
        // For main, sub, main, main and 100 frames, two segments get 50 each, and the first splits
        // its share: 25, 25, 50. Three plain segments get 33 each, 99 in all.
        steps.insert(steps.end(), intervals, Share(Share(frames, intervalsOfSegment.size()), intervals));
    }
    return steps;
}

BakedPath Bake(std::span<const KeyPoint> controls, int frames) {
    if (controls.size() < 2) return {};
    const std::vector<Vec3> spline = Extended(controls);
    const std::vector<int> steps = SpreadSteps(controls, frames);
    BakedPath baked{{controls.front().position}, {0}};
    for (size_t i = 0; i < steps.size(); ++i) {
        // Starts at 1 because the previous interval has already added the point at 0. An interval
        // without steps adds no point, and its key repeats the one before.
        for (int step = 1; step <= steps[i]; ++step) {
            const float u = static_cast<float>(step) / static_cast<float>(steps[i]);
            baked.points.push_back(CatmullRom(spline[i], spline[i + 1], spline[i + 2], spline[i + 3], u));
        }
        baked.keys.push_back(static_cast<int>(baked.points.size()) - 1);
    }
    return baked;
}

}  // namespace tidehall::PathBaker
