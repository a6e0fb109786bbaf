// Draws nothing, and takes the touches on its node's box.
#pragma once

#include "engine/ui/graphic.h"

namespace tidehall {

class Empty4Raycast : public Graphic {
    COMPONENT(Empty4Raycast)

public:
    Empty4Raycast() { SetBlocking(true); }
};

}  // namespace tidehall
