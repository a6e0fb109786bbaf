// One path of the authoring scene. The node's children, in order, are its control points, in logic pixels.
// Its mapping is written <factor offset="0 40" fold="x y" forward="1 0"/>.
#pragma once

#include <vector>

#include "fish/session/authoring/draw_path_unit.h"
#include "fish/session/authoring/path_baker.h"
#include "fish/session/paths/single_path.h"

namespace tidehall {

struct Markup;
bool ReadMarkup(const Markup& element, PathFactor& factor);

class CreatePath : public DrawPathUnit {
    COMPONENT(CreatePath)

public:
    // Bakes the path into a row of the table, and refreshes `time`. A faulty path is logged and gets no points.
    SinglePath CreatPath();
    void DrawPath() const override;

    // Ids up to 1000 are renumbered by StorePath.
    int id = 0;
    float linePro = SinglePath::kDefaultLinePro;
    // The path whose curve this one copies. The copy's own children, if it has any, only carry actions.
    Handle<CreatePath> copyObj;
    PathFactor factor;
    // The steps asked for.
    int pointCount = 0;
    // Seconds, pauses included.
    float time = 0;

private:
    // The path that owns the curve; null if the copies form a cycle.
    const CreatePath* Source() const;
    PathBaker::BakedPath BakeCurve() const;
    int CollectIdles() const;
    void AddActions(SinglePath& path, const std::vector<int>& keys) const;
};

}  // namespace tidehall
