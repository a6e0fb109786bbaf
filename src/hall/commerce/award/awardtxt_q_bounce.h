// Bounces its node each time it is shown: out to one scale, then back to another.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class AwardtxtQBounce : public Component {
    COMPONENT(AwardtxtQBounce)

public:
    static void QBounce(Node& node, float max, float maxTime, float final, float finalTime);
    // From nothing, past `max`, to rest.
    static void PopIn(Node& node, float max = 1.2f, float final = 1);

private:
    void OnEnable() override;

    float m_max = 1;
    float m_maxTime = 0.3f;
    float m_final = 0.5f;
    float m_finalTime = 0.1f;
};

}  // namespace tidehall
