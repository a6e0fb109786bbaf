// Rolls a number widget from one value to another.
#pragma once

#include "framework/widgets/ui_number.h"

namespace tidehall {

class UINumGun : public Component {
    COMPONENT(UINumGun)

public:
    static constexpr float kKeepTime = -1;

    // Shows `start` at once.
    void SetData(int64_t start, int64_t end, float time = kKeepTime);
    // Starts the roll. One of no duration ends at once.
    void GunDong();

private:
    void OnUpdate() override;

    Handle<UINumBase> m_num;
    float m_time = 1;
    int64_t m_startValue = 0;
    int64_t m_endValue = 0;
    double m_endTime = 0;
    bool m_open = false;
};

// The value at `t` (0 to 1) of a roll, cut toward zero; exact at both ends for any amounts.
int64_t RolledValue(int64_t start, int64_t end, double t);

}  // namespace tidehall
