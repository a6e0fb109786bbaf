/*
 * Runs one routine per showing, which steps through the pictures and the delay alike.
 */
#include "framework/animation/animation_update.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"

namespace tidehall {
namespace {

constexpr float kStepTime = 0.1f;

}  // namespace

DEFINE_COMPONENT(AnimationUpdate, Component, m_animationSpeed, m_delay, m_setNativeSize, m_loop, m_hideOnFinsih,
                 m_sprites)

void AnimationUpdate::OnEnable() {
    StopAllRoutines();
    // With no pictures the last index below would wrap around.
    if (!m_sprites.empty()) StartRoutine(Animate());
}

Routine AnimationUpdate::Animate() {
    const Handle<Image> image = GetComponent<Image>();
    const size_t steps = m_sprites.size() + std::max(m_delay, 0);
    // Three pictures and a delay of 2 make five steps, showing 0, 1, 2, 2, 2.
    for (size_t step = 0;; step = (step + 1) % steps) {
        image->SetSprite(m_sprites[std::min(step, m_sprites.size() - 1)]);
        if (m_setNativeSize) image->SetNativeSize();
        // Leaves before the wait, so an unlooped run that hides does so as soon as its last step
        // is reached.
        if (step + 1 == steps && !m_loop) break;
        co_await Seconds(kStepTime / m_animationSpeed);
    }
    if (m_hideOnFinsih) SetActive(false);
}

}  // namespace tidehall
