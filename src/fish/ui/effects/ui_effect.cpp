/*
 * Runs a popup on one clock, m_currTime, once Init has set its amount and places. A rolling amount
 * climbs for two seconds and then stands; at 3 seconds the shrinking stage begins, and at 3.5 the
 * popup closes.
 */
#include "fish/ui/effects/ui_effect.h"

#include "engine/scene/component_type.h"
#include "framework/widgets/get_text.h"
#include "framework/widgets/ui_num_gun.h"

namespace tidehall {
namespace {

constexpr float kEndTime = 3.5f;
constexpr float kRollSeconds = 2;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kDriftPerFrame = 0.5f;

}  // namespace

DEFINE_COMPONENT(UIEffect, UIBase, m_gt)

void UIEffect::Init(int64_t money, Vec3 position, Vec3 targetPosition, bool rolls) {
    const float depth = GetNode().WorldPosition().z;
    GetNode().SetWorldPosition({Vec2(position), depth});
    m_targetPosition = {Vec2(targetPosition), depth};
    m_money = money;
    m_isJump = rolls;
    // The share for one frame, measured once: at 60 frames a second it is 1/120.
    m_average = Time::Delta() / kRollSeconds;
    m_gt->Money(std::to_string(money));
}

void UIEffect::OnUpdate() {
    m_currTime += Time::Delta();
    if (m_currTime >= kEndTime) return Close();
    if (m_isJump) Roll();
    if (m_currTime > kEndTime - kShrinkSeconds) Shrink();
}

void UIEffect::Roll() {
    m_isJump = m_currTime <= kRollSeconds;
    // When the two seconds are over the share becomes 1, so the roll ends on the exact amount at
    // any frame rate.
    m_rolled = m_isJump ? std::min(1.0, m_rolled + m_average) : 1;
    m_gt->Money(std::to_string(RolledValue(0, m_money, m_rolled)));
}

// It holds its size for a third of a second, and is down to half when it goes.
void UIEffect::Shrink() {
    Node& node = GetNode();
    // With 0.4 seconds left this is clamped to 0; with 0.1 left it is 0.2, a scale of 0.8.
    const float shrunk = Clamp01(kShrinkSeconds - 3 * (kEndTime - m_currTime));
    node.SetLocalScale(1 - shrunk);
    if (shrunk == 0) return;
    const Vec3 way = m_targetPosition - node.WorldPosition();
    // The step is cut to the way that remains, so the popup does not overshoot its target.
    node.SetWorldPosition(node.WorldPosition() + Normalized(way) * std::min(kDriftPerFrame, glm::length(way)));
}

}  // namespace tidehall
