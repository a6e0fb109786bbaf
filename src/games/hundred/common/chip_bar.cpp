/*
 * Shows or hides the chip row and marks the selected chip by hanging the highlight under that
 * chip's button.
 */
#include "games/hundred/common/chip_bar.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"

namespace tidehall {
namespace {

constexpr float kFadeInTime = 2;

}  // namespace

DEFINE_COMPONENT(ChipBar, Component, m_userPledgeButton, m_userSelectHighlight, m_continueButton, SetSelectHighlight)

void ChipBar::Show(bool show) {
    // A repeated call must not restart a running fade from alpha 0.
    if (show == GetNode().IsActiveSelf()) return;
    SetActive(show);
    const Handle<FadeGroup> fade = FadeGroup::On(GetNode());
    // A fade left over from an earlier show would go on raising the alpha that is set to 0 below.
    Tween::StopAll(fade.Get());
    fade->SetAlpha(0);
    if (show) Tween::Fade(fade, 1, kFadeInTime);
}

void ChipBar::ShowPledgeButton(size_t chip, bool usable) {
    m_userPledgeButton.at(chip)->SetInteractable(usable);
}

void ChipBar::SetContinueButton(bool usable) {
    m_continueButton->SetInteractable(usable);
}

void ChipBar::SetSelectHighlight(int chip) {
    m_selected = chip;
    m_userSelectHighlight->SetParent(m_userPledgeButton.at(chip)->GetNode());
    m_userSelectHighlight->SetLocalPosition(Vec3(0));
}

}  // namespace tidehall
