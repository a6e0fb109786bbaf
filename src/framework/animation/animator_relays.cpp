/*
 * Shows and hides effect nodes by the index that an animation event passes.
 */
#include "framework/animation/animator_relays.h"

#include "base/checked.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(AnimatorAction, Component, CallAction)
DEFINE_COMPONENT(AnimatorCallBack, Component, AnimationCall, AnimationCall2, AnimationCall3)
DEFINE_COMPONENT(AnimatorParticle, Component, m_go, PlayParticle, Close)

void AnimatorParticle::PlayParticle(int index) {
    // Hiding first makes an effect that is already on start again.
    Close(index);
    // An index outside the list or an empty slot is ignored.
    if (HasIndex(m_go, index) && m_go[index]) m_go[index]->SetActive(true);
}

void AnimatorParticle::Close(int index) {
    if (HasIndex(m_go, index) && m_go[index]) m_go[index]->SetActive(false);
}

void AnimatorParticle::OnDisable() {
    for (int i = 0; i < std::ssize(m_go); ++i) Close(i);
}

}  // namespace tidehall
