// One torpedo: it drops from above the screen onto its point, explodes there, and ends with its clip or with the world.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class YuLeiCTL : public Component {
    COMPONENT(YuLeiCTL)

public:
    static void Creat(bool isSalvo, Vec3 screenPoint, Callback<> onArrival);

private:
    void OnCreate() override;
    Routine Run(Vec3 screenPoint, Callback<> onArrival);
};

}  // namespace tidehall
