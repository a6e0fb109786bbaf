// A bolt between two points, which flickers through the rows of its picture.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class LineRenderer;

class LightningUVAnim : public Component {
    COMPONENT(LightningUVAnim)

public:
    // In the node's coordinates.
    void ShowLightning(Vec2 start, Vec2 end);

private:
    void OnUpdate() override;

    Handle<LineRenderer> m_lineRender;
    float m_fps = 30;
    // The length that the picture covers once.
    float m_UnitLength = 1;
    int m_YCount = 4;
};

}  // namespace tidehall
