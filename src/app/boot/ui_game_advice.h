// The health-advice splash: the first window after the start and after every logout. It leads to the login window.
#pragma once

#include "framework/windows/ui_base.h"

namespace tidehall {

class FadeGroup;

class UIGameAdvice : public UIBase {
    COMPONENT(UIGameAdvice)

private:
    void OnStart() override;
    Routine Play();

    Handle<FadeGroup> MainPanel;
};

}  // namespace tidehall
