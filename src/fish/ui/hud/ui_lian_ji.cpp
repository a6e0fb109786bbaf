/*
 * Steps m_curNum up to m_targetNum and shows each step, at most one per m_dur seconds.
 */
#include "fish/ui/hud/ui_lian_ji.h"

#include "engine/scene/component_type.h"
#include "framework/widgets/ui_number.h"

namespace tidehall {

DEFINE_COMPONENT(UILianJi, Component, m_main, m_uiNum, m_dur)

void UILianJi::SetNum(int count) {
    m_targetNum = count;
    // A lower count is taken at once: from 7 to 3, m_curNum becomes 3 without a step.
    m_curNum = std::min(m_curNum, count);
}

void UILianJi::OnUpdate() {
    if (m_curNum >= m_targetNum || Time::Now() < m_nextStepAt) return;
    m_nextStepAt = Time::Now() + m_dur;
    m_main->SetActive(false);
    m_main->SetActive(true);
    m_uiNum->SetValue(++m_curNum);
}

}  // namespace tidehall
