// Counts ten seconds down for a player who has gone idle, and then leaves the room. Any touch or key ends it.
#pragma once

#include "framework/time/timer.h"
#include "framework/windows/ui_base.h"

namespace tidehall {

class UINumGun;

class UIHintExit : public UIBase {
    COMPONENT(UIHintExit)

private:
    void OnStart() override;
    void OnUpdate() override;

    Handle<UINumGun> m_count;

    Timer m_timer;
};

}  // namespace tidehall
