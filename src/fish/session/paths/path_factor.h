// Mappings of path points, which let one stored curve serve as several paths.
#pragma once

#include "fish/session/paths/steps.h"

namespace tidehall {

struct PathFactor {
    Vec3 Offset{0};
    bool FoldX = false;
    bool FoldY = false;
    bool FoldZ = false;
    // The fixed facing of a fish on the path; zero when it faces the way it moves.
    Vec3 forward{0};

    Vec3 Handle(Vec3 point) const {
        point += Offset;
        if (FoldX) point.x = kLogicSize.x - point.x;
        if (FoldY) point.y = kLogicSize.y - point.y;
        if (FoldZ) point.z = -point.z;
        return point;
    }
};

// How the table is turned so that the own seat is at the bottom.
struct SeatMirror {
    bool x = false;
    bool y = false;

    Vec3 Point(Vec3 point) const { return PathFactor{.FoldX = x, .FoldY = y}.Handle(point); }
    Vec3 Direction(Vec3 way) const { return {x ? -way.x : way.x, y ? -way.y : way.y, way.z}; }
};

}  // namespace tidehall
