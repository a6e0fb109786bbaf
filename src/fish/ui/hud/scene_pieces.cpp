/*
 * Three independent components that act when their node starts, is enabled or is disabled.
 */
#include "fish/ui/hud/scene_pieces.h"

#include "engine/scene/component_type.h"
#include "fish/session/scene/scene_const.h"

namespace tidehall {

DEFINE_COMPONENT(DestroyVip, Component)

void DestroyVip::OnStart() {
    constexpr float kLifeSeconds = 3;
    Delay(kLifeSeconds, {&GetNode(), &Node::Destroy});
}

DEFINE_COMPONENT(Alive_Remain, Component, m_target, m_time_alive)

void Alive_Remain::OnEnable() {
    m_target->SetActive(true);
    // An earlier timer would cut the new showing short: with 1 second, enabling again at 0.8 would
    // hide the target at 1.0 instead of 1.8.
    m_hide.Stop();
    m_hide = Delay(m_time_alive, {m_target.Get(), [target = m_target] { target->SetActive(false); }});
}

DEFINE_COMPONENT(AnimatorBg, Component, m_BgConfigId, m_BgType)

void AnimatorBg::OnEnable() {
    SceneConst::Instance().SceneControl().ChangeBg(m_BgConfigId, m_BgType);
}

void AnimatorBg::OnDisable() {
    const Handle<SceneConst> scene = SceneConst::Existing();
    // Only a background that is still this one's is replaced; one set by others meanwhile stays.
    if (scene && scene->SceneControl().CurrId() == m_BgConfigId) scene->SceneControl().ChangeToRandomBg(m_BgType);
}

}  // namespace tidehall
