// Small behaviours with which a template shows, hides, spins or removes its own nodes.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace tidehall {

// Hides `Obj` `ShowTime` seconds after each showing.
class AutoHide : public Component {
    COMPONENT(AutoHide)

private:
    void OnEnable() override;
    Routine HideLater();

    Handle<Node> Obj;
    float ShowTime = 0;
};

// Destroys its node `conTime` seconds after its start.
class TimeUtils : public Component {
    COMPONENT(TimeUtils)

public:
    // From now, in place of `conTime`.
    void SetCountDown(float seconds) { m_endTime = Time::Now() + seconds; }
    void EndEvent() { GetNode().Destroy(); }

private:
    void OnStart() override;
    void OnUpdate() override;

    float m_conTime = 0;
    std::optional<double> m_endTime;
};

// Hides its node as it comes to life, unless `awakeShow` is set.
class ShowTool : public Component {
    COMPONENT(ShowTool)

private:
    void OnCreate() override { SetActive(m_awakeShow); }

    bool m_awakeShow = true;
};

// Turns its node about the vertical axis.
class Rotate : public Component {
    COMPONENT(Rotate)

private:
    void OnStart() override { m_angle = GetNode().LocalEulerAngles(); }
    void OnUpdate() override;

    Vec3 m_angle{0};
};

}  // namespace tidehall
