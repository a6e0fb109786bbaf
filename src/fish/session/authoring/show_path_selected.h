// Draws the paths of whatever part of the authoring scene is selected.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class ShowPathSelected : public Component {
    COMPONENT(ShowPathSelected)

public:
    // The paths at or below the node; failing those, the nearest above it.
    void DrawPath(const Node& selected) const;

    Handle<Node> NowSelectedObj;
    int limitCount = 100;

private:
    void OnUpdate() override;
};

}  // namespace tidehall
