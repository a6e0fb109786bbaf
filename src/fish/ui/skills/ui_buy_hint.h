// Asks before diamonds are spent on a prop, unless the player has said not to ask again.
#pragma once

#include <string>

#include "framework/windows/ui_base.h"

namespace tidehall {

class Text;
class Toggle;

class UIBuyHint : public UIBase {
    COMPONENT(UIBuyHint)

public:
    // Dropped while another question is open.
    static void Open(std::string key, int cost, Callback<> onSure, Callback<> onCancel = {});
    // Whether the question is switched off for the key. That lasts until the app ends.
    static bool IsOn(const std::string& key);

private:
    void OnSure();
    void OnCancel();

    Handle<Text> m_costNum;
    Handle<Toggle> m_tog_hint;

    std::string m_key;
    Callback<> m_onSure, m_onCancel;
};

}  // namespace tidehall
