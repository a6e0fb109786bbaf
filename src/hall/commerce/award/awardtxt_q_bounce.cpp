/*
 * Chains two scale tweens, the second started by the completion of the first. PopIn sets the scale
 * to 0 beforehand, while QBounce alone starts from the current scale.
 */
#include "hall/commerce/award/awardtxt_q_bounce.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

constexpr float kGrowTime = 0.3f;
constexpr float kSettleTime = 0.1f;

}  // namespace

DEFINE_COMPONENT(AwardtxtQBounce, Component, m_max, m_maxTime, m_final, m_finalTime)

void AwardtxtQBounce::QBounce(Node& node, float max, float maxTime, float final, float finalTime) {
    // Stops an earlier bounce, whose settling step would otherwise work against this one. Other
    // tweens on the node end too.
    Tween::StopAll(&node);
    const auto settle = [&node, final, finalTime] { Tween::Scale(node, final, finalTime); };
    Tween::Scale(node, max, maxTime).OnComplete({&node, settle});
}

void AwardtxtQBounce::PopIn(Node& node, float max, float final) {
    node.SetLocalScale(0);
    QBounce(node, max, kGrowTime, final, kSettleTime);
}

void AwardtxtQBounce::OnEnable() {
    QBounce(GetNode(), m_max, m_maxTime, m_final, m_finalTime);
}

}  // namespace tidehall
