// A part of the authoring scene that can show its paths.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class DrawPathUnit : public Component {
public:
    // Over the picture, for the present frame.
    virtual void DrawPath() const = 0;
};

}  // namespace tidehall
