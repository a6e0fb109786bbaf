/*
 * Fades a mask over a button and keeps the button locked until the mask is lifted.
 */
#include "games/hundred/slot/slot_button.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tidehall {

DEFINE_COMPONENT(MinGameSGLBButtonData, Component, m_button, m_mask)

void MinGameSGLBButtonData::SetMasked(bool isMask) {
    constexpr float kFadeSeconds = 0.25f;
    // The earlier fade ends first, so that two never pull at the mask together.
    m_anim.Stop();
    m_anim = Tween::Fade(m_mask, isMask ? 1 : 0, kFadeSeconds);
    if (isMask) {
        m_button->SetInteractable(false);
    } else {
        m_anim.OnComplete({this, [this] { m_button->SetInteractable(true); }});
    }
}

}  // namespace tidehall
