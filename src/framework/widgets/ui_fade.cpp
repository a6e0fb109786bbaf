#include "framework/widgets/ui_fade.h"

#include "engine/scene/component_type.h"
#include "engine/ui/fade_group.h"

namespace tidehall {
namespace {

constexpr float kStepsPerSecond = 50;

}  // namespace

DEFINE_COMPONENT(UI_Fade, Component)

void UI_Fade::Fade(float aim, float time, Callback<> onDone) {
    const Handle<FadeGroup> group = FadeGroup::On(GetNode());
    group->SetTouchable(aim > 0);
    m_aim = aim;
    m_onDone = std::move(onDone);
    if (time <= 0) return Final();
    m_step = (aim - group->Alpha()) / (time * kStepsPerSecond);
    m_fading = true;
}

void UI_Fade::OnUpdate() {
    if (!m_fading) return;
    const Handle<FadeGroup> group = FadeGroup::On(GetNode());
    const float alpha = group->Alpha() + m_step;
    group->SetAlpha(alpha);
    if (m_step < 0 ? alpha <= m_aim : alpha >= m_aim) Final();
}

void UI_Fade::Final() {
    FadeGroup::On(GetNode())->SetAlpha(m_aim);
    m_fading = false;
    std::exchange(m_onDone, {})();
}

}  // namespace tidehall
