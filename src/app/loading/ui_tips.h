// A text that shows one tip after another, picked at random from the tips table.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class UITips : public Component {
    COMPONENT(UITips)

private:
    void OnStart() override;
    void ShowTip();
};

}  // namespace tidehall
