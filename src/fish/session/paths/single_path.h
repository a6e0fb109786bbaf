// One prepared path: a logic point for every step, with the pauses and animations along it.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "fish/session/paths/path_factor.h"

namespace tidehall {

enum class AAType { Fixed, Random };

struct PathIdle {
    int index = 0;
    int frame = 0;
};

struct PathAnimation {
    static constexpr float kNoRepeat = std::numeric_limits<float>::max();

    int index = 0;
    AAType type = AAType::Fixed;
    // For a random animation, how the names of the clips to choose from begin.
    std::string name;
    // The least seconds before the same fish plays it here again.
    float dur = kNoRepeat;
};

// How far along its path a fish is.
struct PathProgress {
    int point = 0;
    // The point of the pause last begun, and the steps held there.
    int idlePoint = -1;
    int idleSteps = 0;

    bool operator==(const PathProgress&) const = default;
};

struct SinglePath {
    static constexpr int kNoCopy = std::numeric_limits<int>::min();
    static constexpr float kDefaultLinePro = 0.5f;
    static constexpr Vec3 kInvalidPoint{-10000, -10000, 0};

    int id = 0;
    // The path whose points this one borrows when it has none.
    int copyid = kNoCopy;
    std::string PathName;
    std::shared_ptr<const std::vector<Vec3>> PathPointList;
    PathFactor factor;
    std::vector<PathIdle> pathIdles;
    std::vector<PathAnimation> pathAnimations;
    // The chance that a school comes as a line, not as a cluster.
    float linePro = kDefaultLinePro;

    int Count() const { return PathPointList ? static_cast<int>(PathPointList->size()) : 0; }
    // The age in steps at which a fish has left the path.
    int TotalFrames() const;
    // With the path's own mapping; kInvalidPoint outside the path.
    Vec3 GetPos(int index) const {
        return index >= 0 && index < Count() ? factor.Handle((*PathPointList)[index]) : kInvalidPoint;
    }
    int GetIdle(int index) const;
    const PathAnimation* GetAnimation(int index) const;

    // Where a fish is that has lived so many steps.
    PathProgress ProgressAt(int age) const;
    // One step of swimming: to the next point, unless a pause holds the fish.
    void Advance(PathProgress& progress) const;
};

}  // namespace tidehall
