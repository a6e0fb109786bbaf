/*
 * Tells a click from a long press on one button. OnPress adds up the time held and, once it
 * exceeds kHoldForAuto, turns auto use on and runs OnClick; OnBtnClick handles the click. The two
 * share m_triggerAuto, which OnPress sets and OnBtnClick clears.
 */
#include "fish/ui/skills/skill_item.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/tooltips/ui_tooltip_window.h"

namespace tidehall {
namespace {

constexpr int kMostShown = 999;
constexpr float kHoldForAuto = 2;

}  // namespace

DEFINE_COMPONENT(SkillItem, Component, m_num, m_cost, m_mask, m_lock, m_active, m_tooltip, m_OpenAutoUse, OnBtnClick,
                 OnPress)

void SkillItem::SetNum(int count) {
    if (!m_num) return;
    const bool showsPrice = count == 0 && m_cost;
    // 999 is written out, 1000 becomes "999+".
    m_num->SetText(count > kMostShown ? "999+" : std::to_string(count));
    m_num->GetNode().Parent()->SetActive(!showsPrice);
    if (m_cost) m_cost->GetNode().Parent()->SetActive(showsPrice);
}

void SkillItem::SetCost(int diamonds) {
    if (m_cost) m_cost->SetNumber(diamonds);
}

void SkillItem::SetMaskValue(float share) {
    m_mask->SetFillAmount(share);
}

void SkillItem::SetTooltip(std::string_view text) {
    m_tooltip->img = text;
}

void SkillItem::SetAutoUse(bool on) {
    if (std::exchange(m_autoUse, on) != on) ActiveSkill(on);
}

void SkillItem::OnPress(PressState state) {
    if (!m_OpenAutoUse) return;
    if (state == PressState::Down) {
        m_heldSeconds = 0;
        m_triggerAuto = false;
    }
    // After the switch the rest of the hold is ignored, so one press runs OnClick once.
    if (state != PressState::Held || m_triggerAuto) return;
    m_heldSeconds += Time::Delta();
    if (m_heldSeconds <= kHoldForAuto) return;
    m_triggerAuto = true;
    SetAutoUse(true);
    OnClick();
}

void SkillItem::OnBtnClick() {
    AudioMgr::PlayClick();
    // Without this the release of a long press would reach the branch below and switch auto use
    // off again at once.
    if (std::exchange(m_triggerAuto, false)) return;
    if (m_autoUse) {
        SetAutoUse(false);
    } else {
        OnClick();
    }
}

}  // namespace tidehall
