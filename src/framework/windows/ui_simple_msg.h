// The toast: a short text that floats up and closes itself. WindowMgr::ShowSimpleMsg opens it.
#pragma once

#include "framework/windows/ui_base.h"

namespace tidehall {

class Text;

class UISimpleMsg : public UIBase {
    COMPONENT(UISimpleMsg)

public:
    void Init(std::string_view message);
    const std::string& Message() const;

    UIType GetUIType() const override { return UIType::WarningUI; }

private:
    void OnStart() override;

    Handle<Text> TextMsgShow;
    Handle<Node> TextBg;
    Handle<Node> MainPanel;
};

}  // namespace tidehall
