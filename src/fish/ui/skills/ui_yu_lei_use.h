// Asks how many torpedoes to fire, and shows what they will bring.
#pragma once

#include <string>

#include "framework/windows/ui_base.h"

namespace tidehall {

class InputField;
class Text;

class UIYuLeiUse : public UIBase {
    COMPONENT(UIYuLeiUse)

public:
    void SetData(int min, int max);

    Callback<int> OnUseYuLei;

private:
    void OnStep(int by);
    void OnInput(std::string text);
    void OnEndEdit(std::string text);
    void Refresh();
    void OnYes();

    Handle<InputField> m_input_use;
    Handle<Text> m_txt_get;

    int m_useNum = 0;
    int m_min = 0;
    int m_max = 0;
};

}  // namespace tidehall
