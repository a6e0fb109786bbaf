/*
 * Rolls each digit strip from where it stands to the digit it must show.
 */
#include "games/hundred/slot/ui_mini_number_anim.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "games/hundred/slot/slot_rules.h"

namespace tidehall {
namespace {

constexpr float kDigitHeight = 48;
constexpr float kOvershoot = 0.45f;

}  // namespace

DEFINE_COMPONENT(UIMiniNumberAnim, Component, m_numberList, m_speed)

void UIMiniNumberAnim::SetNumberAnim(int64_t value) {
    value = std::max<int64_t>(value, 0);
    // Goes from the units leftwards: 305 gives 5, 0, 3, and then zeros for the strips that remain.
    for (auto at = m_numberList.rbegin(); at != m_numberList.rend(); ++at, value /= 10) {
        Node* strip = at->Get();
        const Vec2 from = strip->AnchoredPosition();
        // Digit 3 moves its strip to 144, three digit heights.
        const Vec2 to{from.x, static_cast<float>(value % 10) * kDigitHeight};
        Tween::StopAll(strip);
        // Linear time, because Settle already shapes the motion.
        Tween::Value(strip, 0, 1, m_speed, [=](float t) {
            strip->SetAnchoredPosition(Lerp(from, to, slot::Settle(t, kOvershoot)));
        }).SetEase(Ease::Linear);
    }
}

}  // namespace tidehall
