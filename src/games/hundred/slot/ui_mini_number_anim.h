// A counter whose digits roll into place, as on an odometer.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tidehall {

class UIMiniNumberAnim : public Component {
    COMPONENT(UIMiniNumberAnim)

public:
    // Leading digits that have no strip are not shown.
    void SetNumberAnim(int64_t value);

private:
    // From left to right; each holds the digits 0 to 9 from the top down.
    std::vector<Handle<Node>> m_numberList;
    float m_speed = 2.5f;
};

}  // namespace tidehall
