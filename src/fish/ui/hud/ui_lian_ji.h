// The combo counter. It counts up to the own player's combo one step at a time.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class UINumBase;

class UILianJi : public Component {
    COMPONENT(UILianJi)

public:
    void SetNum(int count);
    void ClearNum() { SetNum(0); }

private:
    void OnUpdate() override;

    // Shown afresh at each step, so that its animation replays.
    Handle<Node> m_main;
    Handle<UINumBase> m_uiNum;
    float m_dur = 0.1f;

    int m_curNum = 0;
    int m_targetNum = 0;
    double m_nextStepAt = 0;
};

}  // namespace tidehall
