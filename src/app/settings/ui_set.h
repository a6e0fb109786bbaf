// The settings of the hall and the fish room: the two volumes (see VolumeControls) and vibration.
#pragma once

#include "app/dialogs/hall_feature.h"

namespace tidehall {

class Toggle;

class UISet : public UIHallFeature {
    COMPONENT(UISet)

private:
    void OnCreate() override;
    void OnClose() override;
    void SetToZhenDong(bool on);

    Handle<Toggle> tog;
};

}  // namespace tidehall
