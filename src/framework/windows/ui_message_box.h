// The modal message box. WindowMgr::ShowMessageBox opens it.
#pragma once

#include "framework/windows/message_box_options.h"
#include "framework/windows/ui_base.h"

namespace tidehall {

class Button;
class Graphic;
class Text;
class Toggle;

class UIMessageBox : public UIBase {
    COMPONENT(UIMessageBox)

public:
    // An empty text or title leaves the template's.
    void Init(std::string_view text, MessageBoxOptions options);
    // Light words on a dark ground, for a text with bright colours in it.
    void UseDarkSheet();
    // Shrinks away and closes, with no callback.
    void DestroySelf();

    // Whether it stands for this key: a box that is answered or on its way out no longer does.
    bool HoldsKey(std::string_view key) const { return !m_leaving && m_options.key == key; }
    UIType GetUIType() const override { return UIType::WarningUI; }

private:
    void OnStart() override;
    void OnSure() { Answer(m_options.confirm); }
    void OnCancel() { Answer(m_options.cancel); }
    void OnToggleValueChange(bool on) { m_options.toggleSetter(on); }
    void Answer(const Callback<>& reaction);
    void Leave();

    Handle<Button> SureButton;
    Handle<Button> CancelButton;
    Handle<Text> Context;
    Handle<Text> Title;
    Handle<Toggle> Toggle_NotShow;
    Handle<Graphic> mask;
    Handle<Node> Main;

    MessageBoxOptions m_options;
    bool m_leaving = false;
};

}  // namespace tidehall
