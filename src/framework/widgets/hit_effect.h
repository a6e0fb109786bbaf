// The touch marker: it replays its effect wherever a finger comes down.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class HitEffect : public Component {
    COMPONENT(HitEffect)

private:
    void OnUpdate() override;

    Handle<Node> m_marker;
};

}  // namespace tidehall
