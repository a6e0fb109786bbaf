#include "framework/tooltips/ui_tooltip_window_manager.h"

#include "base/singletion.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/text.h"
#include "framework/core/x_debug.h"

namespace tidehall {
namespace {

constexpr float kShowTime = 3;
constexpr float kFadeTime = 0.35f;

struct Newest : Singletion<Newest> {
    Handle<UITooltipWindowManager> manager;
};

}  // namespace

DEFINE_COMPONENT(UITooltipWindowManager, Component, windowRight, windowdown)

Handle<UITooltipWindowManager> UITooltipWindowManager::Instance() {
    return Newest::Instance().manager;
}

void UITooltipWindowManager::OnCreate() {
    Newest::Instance().manager = this;
    windowRight->SetActive(false);
    windowdown->SetActive(false);
}

BubblePlace UITooltipWindowManager::SetWindowPos(const Node& control) const {
    const Rect onScreen = ScreenRect(control);
    const Rect box{ScreenToLocal(GetNode(), onScreen.min), ScreenToLocal(GetNode(), onScreen.max)};
    XDebug::Log("转化到根坐标：({}, {})", box.Center().x, box.Center().y);
    return PlaceBubble(box.Center(), box.Size().x, {GetNode().Size(), windowRight->Size(), windowdown->Size().x});
}

void UITooltipWindowManager::SetWindowType(BubblePlace::Kind kind) {
    if (m_bubble) m_bubble->SetActive(false);
    m_bubble = kind == BubblePlace::Kind::Side ? windowRight : windowdown;
    m_bubble->SetActive(true);
}

void UITooltipWindowManager::Show(const Node& control, std::string_view text) {
    const BubblePlace place = SetWindowPos(control);
    SetWindowType(place.kind);
    XDebug::Log("转化到局部坐标：({}, {})", place.position.x, place.position.y);
    m_bubble->SetLocalPosition(Vec3(place.position, 0));
    // The words are mirrored back.
    m_bubble->SetLocalScale(Vec3(place.mirror, 1));
    m_bubble->Child(0)->SetLocalScale(Vec3(place.mirror, 1));
    m_bubble->Child(0)->GetComponent<Text>()->SetText(text);

    m_isShow = true;
    m_control = control;
    m_endTime = Time::Now() + kShowTime;
    const Handle<FadeGroup> group = FadeGroup::On(*m_bubble);
    group->SetAlpha(0);
    m_fade.Stop();
    m_fade = Tween::Fade(group, 1, kFadeTime);
}

void UITooltipWindowManager::Hide() {
    if (!std::exchange(m_isShow, false)) return;
    m_fade.Stop();
    const auto switchOff = [this] { m_bubble->SetActive(false); };
    m_fade = Tween::Fade(FadeGroup::On(*m_bubble), 0, kFadeTime).OnComplete({this, switchOff});
}

void UITooltipWindowManager::OnUpdate() {
    if (m_isShow && (Time::Now() >= m_endTime || !m_control || !m_control->IsActive())) Hide();
}

}  // namespace tidehall
