#include "framework/widgets/change_number.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/fade_group.h"

namespace tidehall {
namespace {

constexpr float kFadeInTime = 0.5f;
constexpr float kFadeOutTime = 0.25f;

}  // namespace

DEFINE_COMPONENT(ChangeNumber, Component, NumberText, Box, BoxEffect)

void ChangeNumber::UpdateTextOfTime(int minutes, int seconds) {
    if (minutes >= 0 && seconds >= 0) NumberText->SetValue(int64_t{minutes} * 100 + seconds);
}

void ChangeNumber::CloseBox(bool keep) {
    if (!keep) Box->SetActive(false);
}

void ChangeNumber::showBoxEffect(bool panelIsShown) {
    m_isShowEffect = true;
    if (panelIsShown) BoxEffect->SetActive(true);
}

void ChangeNumber::CloseBoxEffect() {
    m_isShowEffect = false;
    BoxEffect->SetActive(false);
}

void ChangeNumber::SetShow(bool isShow) {
    const Handle<FadeGroup> group = GetComponent<FadeGroup>();
    if (!group) return;
    BoxEffect->SetActive(isShow && m_isShowEffect);
    Tween::StopAll(group.Get());
    Tween::Fade(group, isShow ? 1 : 0, isShow ? kFadeInTime : kFadeOutTime);
}

}  // namespace tidehall
