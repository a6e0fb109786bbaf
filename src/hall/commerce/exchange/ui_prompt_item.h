// Shows the code of a card that has just been exchanged, for copying.
#pragma once

#include <string>

#include "framework/windows/ui_pop_up.h"

namespace tidehall {

class Text;

class UIPromptItem : public UIPopUp {
    COMPONENT(UIPromptItem)

public:
    // A prompt that is already open takes the new code.
    static void Show(const std::string& code);

private:
    void OnClickCopy();

    Handle<Text> m_codetxt;
};

}  // namespace tidehall
