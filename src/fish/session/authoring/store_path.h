// Makes the path table from the paths below it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fish/session/paths/single_path.h"

namespace tidehall {

class StorePath : public Component {
    COMPONENT(StorePath)

public:
    // Numbers the ordinary paths from 0 in scene order, and bakes them all.
    std::vector<SinglePath> Do();

    // Switches every direct child on first.
    bool IsAutoOpen = false;
};

}  // namespace tidehall
