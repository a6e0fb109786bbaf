// Real-name certification by ID-card number, which is rewarded with gold.
#pragma once

#include "app/dialogs/hall_feature.h"

namespace tidehall {

class InputField;
struct CMD_GP_S_AuthenticationSuccess;

class UICertification : public UIHallPopUp {
    COMPONENT(UICertification)

private:
    void OnStart() override;
    void OnClose() override;
    void OnConfirm();
    void OnCertificationSuccess(const CMD_GP_S_AuthenticationSuccess& answer);

    // The name is required, but the request has no place for it.
    Handle<InputField> IDCardName;
    Handle<InputField> IDCardNum;
};

}  // namespace tidehall
