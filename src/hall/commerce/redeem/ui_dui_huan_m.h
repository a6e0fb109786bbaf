// The window in which a redeem code is typed.
#pragma once

#include "app/dialogs/hall_feature.h"

namespace tidehall {

class InputField;

class UIDuiHuanM : public UIHallFeature {
    COMPONENT(UIDuiHuanM)

private:
    void OnCreate() override;
    void OnClose() override;
    void Exchange();

    Handle<InputField> m_num;
};

}  // namespace tidehall
