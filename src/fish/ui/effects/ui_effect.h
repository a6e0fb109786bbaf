// A kill popup: the caught amount counts up, stands, and shrinks away.
#pragma once

#include "framework/windows/ui_base.h"

namespace tidehall {

class GetText;

class UIEffect : public UIBase {
    COMPONENT(UIEffect)

public:
    // The places are in the UI camera's world; it drifts towards the second as it shrinks.
    void Init(int64_t money, Vec3 position, Vec3 targetPosition, bool rolls);

private:
    void OnUpdate() override;
    void Roll();
    void Shrink();

    Handle<GetText> m_gt;

    int64_t m_money = 0;
    Vec3 m_targetPosition{0};
    bool m_isJump = false;
    float m_currTime = 0;
    // The roll counts frames: these are shares of the amount.
    double m_average = 0;
    double m_rolled = 0;
};

}  // namespace tidehall
