/*
 * Drives a number widget over time. SetData stores the ends and shows the first, GunDong fixes the
 * end time, and OnUpdate then writes values until the roll is over.
 */
#include "framework/widgets/ui_num_gun.h"

#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(UINumGun, Component, m_num, m_time)

int64_t RolledValue(int64_t start, int64_t end, double t) {
    if (t <= 0) return start;
    if (t >= 1) return end;
    // A roll from 10 to 0 gives 7.5 at t = 0.25, shown as 7.
    const double value = std::lerp(static_cast<double>(start), static_cast<double>(end), t);
    // Rounding may carry a huge amount past an end, and so out of range.
    const auto [low, high] = std::minmax(start, end);
    if (value <= static_cast<double>(low)) return low;
    return value >= static_cast<double>(high) ? high : static_cast<int64_t>(value);
}

void UINumGun::SetData(int64_t start, int64_t end, float time) {
    m_startValue = start;
    m_endValue = end;
    if (time != kKeepTime) m_time = time;
    m_num->SetValue(start);
}

void UINumGun::GunDong() {
    m_endTime = Time::Now() + m_time;
    m_open = true;
    if (m_time <= 0) OnUpdate();
}

void UINumGun::OnUpdate() {
    if (!m_open) return;
    // With m_time 2 and 0.5 seconds left, t is 0.75. A zero duration must not reach the division.
    const double t = m_time > 0 ? 1 - (m_endTime - Time::Now()) / m_time : 1;
    m_open = t < 1;
    m_num->SetValue(RolledValue(m_startValue, m_endValue, t));
}

}  // namespace tidehall
