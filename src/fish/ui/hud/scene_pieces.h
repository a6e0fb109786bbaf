// Small behaviours that the fish room's templates may carry.
#pragma once

#include "fish/session/scene/fish_scene_control.h"

namespace tidehall {

// Destroys its node three seconds after it starts.
class DestroyVip : public Component {
    COMPONENT(DestroyVip)

private:
    void OnStart() override;
};

// Shows a target for a while, each time its own node is shown.
class Alive_Remain : public Component {
    COMPONENT(Alive_Remain)

private:
    void OnEnable() override;

    Handle<Node> m_target;
    float m_time_alive = 1;
    Task m_hide;
};

// Has the room show a sea floor of its own for as long as its node is shown.
class AnimatorBg : public Component {
    COMPONENT(AnimatorBg)

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_BgConfigId = 1;
    FishSceneControl::SceneBgType m_BgType = FishSceneControl::SceneBgType::None;
};

}  // namespace tidehall
