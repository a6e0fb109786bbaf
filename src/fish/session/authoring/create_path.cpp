/*
 * Bakes a path of the authoring scene into a table row and draws it over the picture. Both start
 * from Source, which follows the copies to the path that owns the curve, and then use that path's
 * children and step count. The mapping and the actions come from the path itself, so a copy can
 * bend the same curve its own way and act at other points. CreatPath also writes pointCount and
 * time back to the component, where the server's table reads the time.
 */
#include "fish/session/authoring/create_path.h"

#include "base/log.h"
#include "engine/platform/screen.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/component_type.h"
#include "fish/session/authoring/path_action.h"

namespace tidehall {
namespace {

template <class F>
void ForEachAction(const Node& node, F visit) {
    // Looks at the node's own components and not at its children, so actions under an offset point
    // are left to AddActions.
    for (const auto& component : node.Components()) {
        if (const auto* action = dynamic_cast<const PathAction*>(component.get())) visit(*action);
    }
}

void HandleAction(const Node& node, SinglePath& path, int index) {
    ForEachAction(node, [&](const PathAction& action) { action.AddTo(path, index); });
}

void DrawItem(const Node& node, Vec2 place) {
    constexpr float kLineHeight = 20, kTextSize = 14;
    ForEachAction(node, [&](const PathAction& action) {
        DebugDraw::Instance().Label(place, action.Label(), kTextSize, Color::Rgb(0xFFFF00));
        // Several actions on one node get a line each, 20 apart, instead of being drawn over each
        // other.
        place.y -= kLineHeight;
    });
}

}  // namespace

bool ReadMarkup(const Markup& element, PathFactor& factor) {
    ExpectAttributes(element, {"offset", "fold", "forward"});
    const std::string folds = element.Get("fold");
    const auto isFolded = [&](char axis) { return folds.find(axis) != std::string::npos; };
    // With fold="x y" the flags for x and y are set and the one for z is not.
    factor = {ReadAttribute(element, "offset", Vec3(0)), isFolded('x'), isFolded('y'), isFolded('z'),
              ReadAttribute(element, "forward", Vec3(0))};
    // A letter other than x, y or z makes the result false, though the factor has been filled in
    // by then.
    return folds.find_first_not_of("xyz ") == std::string::npos;
}

DEFINE_COMPONENT(CreatePath, Component, id, linePro, copyObj, factor, pointCount)

const CreatePath* CreatePath::Source() const {
    std::vector<const CreatePath*> chain{this};
    while (const CreatePath* next = chain.back()->copyObj.Get()) {
        // If A copies B and B copies C, the chain is A, B, C and C is returned. If C copied A, A
        // would be met again and the result is null instead of an endless loop.
        if (std::find(chain.begin(), chain.end(), next) != chain.end()) return nullptr;
        chain.push_back(next);
    }
    return chain.back();
}

PathBaker::BakedPath CreatePath::BakeCurve() const {
    std::vector<PathBaker::KeyPoint> controls;
    for (const auto& child : GetNode().Children()) {
        controls.push_back({child->WorldPosition(), child->FindComponent<PathChildPoint>() != nullptr});
    }
    return PathBaker::Bake(controls, pointCount);
}

int CreatePath::CollectIdles() const {
    int steps = 0;
    // Also counts pauses deeper below the node, such as those under an offset point.
    for (const Handle<ActionIdle>& idle : GetNode().GetComponentsInChildren<ActionIdle>()) steps += idle->frame;
    return steps;
}

// The id and that of copyObj are read as they stand, so all paths must have been numbered before
// the first is baked.
SinglePath CreatePath::CreatPath() {
    SinglePath path{.id = id, .PathName = GetNode().Name(), .factor = factor, .linePro = linePro};
    const CreatePath* source = Source();
    if (!source) {
        Log::Error("path copies itself:{}", path.PathName);
        return path;
    }
    // A copy swims as long as the path it copies, whatever pauses its own points add; the source's time is
    // worked out afresh, so that a copy stored before its source still gets it.
    pointCount = source->pointCount;
    // A pointCount of 100 with pauses of 30 and 20 makes 150 steps.
    time = static_cast<float>(pointCount + source->CollectIdles()) * kStepSeconds;

    PathBaker::BakedPath baked = source->BakeCurve();
    if (baked.points.empty()) Log::Error("path Point less 2:{}", path.PathName);
    path.PathPointList = std::make_shared<std::vector<Vec3>>(std::move(baked.points));
    AddActions(path, baked.keys);
    // This is the path copied directly, not the end of the chain: if A copies B and B copies C, A
    // gets B's id with C's curve.
    if (copyObj) path.copyid = copyObj->id;
    return path;
}

void CreatePath::AddActions(SinglePath& path, const std::vector<int>& keys) const {
    const auto controls = GetNode().Children();
    // A copy may have fewer or more children than the source has keys. With 3 children on a curve
    // of 10 keys, its actions land on the first 3.
    for (size_t i = 0; i < std::min(keys.size(), controls.size()); ++i) {
        HandleAction(*controls[i], path, keys[i]);
        for (const Handle<PathOffsetPoint>& point : controls[i]->GetComponentsInChildren<PathOffsetPoint>()) {
            // A key of 40 and an offset of 5 give point 45. An offset of 0, or one that leaves the
            // path, adds nothing.
            const int index = keys[i] + point->offset;
            if (index != keys[i] && index > 0 && index < path.Count()) HandleAction(point->GetNode(), path, index);
        }
    }
    // A late joiner's place is worked out by walking the pauses in order, which an offset may have upset.
    std::stable_sort(path.pathIdles.begin(), path.pathIdles.end(),
                     [](const PathIdle& a, const PathIdle& b) { return a.index < b.index; });
}

void CreatePath::DrawPath() const {
    constexpr size_t kStride = 8;
    constexpr float kLineWidth = 2, kMarkRadius = 3;
    const CreatePath* source = Source();
    if (!source) return;
    const auto [points, keys] = source->BakeCurve();
    const auto onScreen = [&](size_t index) {
        return Vec2(factor.Handle(points[std::min(index, points.size() - 1)])) / kLogicSize * Screen::Instance().Size();
    };
    DebugDraw& draw = DebugDraw::Instance();
    // Adding to i, not subtracting from the unsigned size, keeps an empty curve from wrapping
    // round.
    for (size_t i = 0; i + 1 < points.size(); i += kStride) {
        draw.Line(onScreen(i), onScreen(i + kStride), Color().WithAlpha(0.6f), kLineWidth);
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        const Vec2 place = onScreen(keys[i]);
        draw.Box({place - kMarkRadius, place + kMarkRadius}, Color::Rgb(0xFFFF00));
        if (i < GetNode().Children().size()) DrawItem(*GetNode().Children()[i], place);
    }
}

}  // namespace tidehall
