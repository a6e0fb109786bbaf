// Fades, tiles and scrolls the picture of its node's renderer, and ends the node after `life` seconds if above 0.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace tidehall {

class Renderer;

class TavikMaterial : public Component {
    COMPONENT(TavikMaterial)

public:
    void TavikDelete() { GetNode().Destroy(); }

private:
    void OnStart() override;
    void OnUpdate() override;

    float m_life = 0;
    Color m_tintColor{0.5f, 0.5f, 0.5f, 0.5f};
    // Over the seconds since the start.
    Curve m_alphaCurve{{{0, 1}, {2, 1}}};
    Vec2 UVTile{1};
    Vec2 UVSpeed{0};

    Handle<Renderer> m_renderer;
    double m_startTime = 0;
};

}  // namespace tidehall
