// Sends the operator a text, with the player's name and telephone number.
#pragma once

#include "app/dialogs/hall_feature.h"

namespace tidehall {

class InputField;
class Text;
struct CMD_GP_CLIECK_FEEDBACK_return;

class UIFeedback : public UIHallPopUp {
    COMPONENT(UIFeedback)

private:
    void OnCreate() override;
    void OnClose() override;
    // Keeps the content's weight within its field's limit, and shows the counter.
    void OnCheckValuesChange();
    void OnSend();
    void OnAnswer(const CMD_GP_CLIECK_FEEDBACK_return& answer);

    Handle<InputField> content, name, tel;
    Handle<Text> countContral;
};

}  // namespace tidehall
