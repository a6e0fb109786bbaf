/*
 * Gives nodes small behaviours of their own: hiding an object after a while, counting down to an
 * event, and turning steadily about the y axis.
 */
#include "framework/animation/node_behaviours.h"

#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(AutoHide, Component, Obj, ShowTime)
DEFINE_COMPONENT(TimeUtils, Component, m_conTime, EndEvent)
DEFINE_COMPONENT(ShowTool, Component, m_awakeShow)
DEFINE_COMPONENT(Rotate, Component)

void AutoHide::OnEnable() {
    if (Obj) StartRoutine(HideLater());
}

Routine AutoHide::HideLater() {
    co_await Seconds(ShowTime);
    // Tested again, as the handle may have become null during the wait.
    if (Obj) Obj->SetActive(false);
}

void TimeUtils::OnStart() {
    // A countdown set before the start is kept.
    if (!m_endTime) SetCountDown(m_conTime);
}

void TimeUtils::OnUpdate() {
    if (m_endTime && Time::Now() >= *m_endTime) EndEvent();
}

void Rotate::OnUpdate() {
    constexpr float kDegreesPerSecond = 100;
    // Wraps at a full turn: 359 plus 2 becomes 1.
    m_angle.y = std::fmod(m_angle.y + kDegreesPerSecond * Time::Delta(), 360.f);
    GetNode().SetLocalEulerAngles(m_angle);
}

}  // namespace tidehall
