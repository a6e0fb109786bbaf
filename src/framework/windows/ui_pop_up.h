// Dialogs whose direct child "MainPanel" makes an entrance. An OnStart that wants the entrance calls the base's.
#pragma once

#include "framework/windows/ui_base.h"

namespace tidehall {

// Scales in.
class UIPopUp : public UIBase {
    COMPONENT(UIPopUp)

protected:
    void OnStart() override;
    virtual void OnShowFinish() {}
};

// Drops in from above and bounces.
class UIJumpDown : public UIBase {
    COMPONENT(UIJumpDown)

protected:
    void OnStart() override;
    virtual void OnShowFinish() {}
};

}  // namespace tidehall
