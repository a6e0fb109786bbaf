// Spends a rename card on a new nickname.
#pragma once

#include "framework/windows/ui_pop_up.h"

namespace tidehall {

class InputField;
class Text;
struct CMD_GP_PERSONALMESSAGE_CHANGE_return;

class UIChangeName : public UIPopUp {
    COMPONENT(UIChangeName)

private:
    void OnCreate() override;
    void ShowCards(int64_t cards);
    void OnChangeName();
    void OnCancel();
    void OnOperationSuccess(const CMD_GP_PERSONALMESSAGE_CHANGE_return& answer);

    Handle<InputField> InputName;
    Handle<Text> nowCardCount;
};

}  // namespace tidehall
