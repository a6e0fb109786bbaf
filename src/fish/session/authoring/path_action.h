// What an author can put on a path's control points.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "fish/session/paths/single_path.h"

namespace tidehall {

// Something that a fish does at the point.
class PathAction : public Component {
public:
    virtual void AddTo(SinglePath& path, int index) const = 0;
    // For the authoring view.
    virtual std::string Label() const = 0;
};

class ActionAnimation : public PathAction {
    COMPONENT(ActionAnimation)

public:
    void AddTo(SinglePath& path, int index) const override;
    std::string Label() const override { return anim; }

    std::string anim;
    AAType type = AAType::Fixed;
    // Seconds before it may play again; 0 or less for never.
    float dur = 0;
};

class ActionIdle : public PathAction {
    COMPONENT(ActionIdle)

public:
    void AddTo(SinglePath& path, int index) const override { path.pathIdles.push_back({index, frame}); }
    std::string Label() const override { return "idle " + std::to_string(frame); }

    int frame = 0;
};

// Marks a control point that only refines the segment between two main points.
class PathChildPoint : public Component {
    COMPONENT(PathChildPoint)
};

// Places the actions of its own node so many points after the control point that it lies under.
class PathOffsetPoint : public Component {
    COMPONENT(PathOffsetPoint)

public:
    int offset = 0;
};

}  // namespace tidehall
