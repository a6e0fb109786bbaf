// Closes the gap in the hall's side column once the certification button has gone. The buttons never move back.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class UIHallComplement : public Component {
    COMPONENT(UIHallComplement)

private:
    void OnUpdate() override;

    Handle<Node> certification;
    Handle<Node> share;
    Handle<Node> lottory;
};

}  // namespace tidehall
