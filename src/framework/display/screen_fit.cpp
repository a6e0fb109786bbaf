#include "framework/display/screen_fit.h"

#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"

namespace tidehall {
namespace {

// Above 1 on screens that are narrower than the reference.
float Narrowness(Vec2 screen, Vec2 reference = Canvas::kReferenceSize) {
    return reference.x * screen.y / (reference.y * screen.x);
}

}  // namespace

ENUM_NAMES(Suit_UIType, "Background", "Effect")

DEFINE_COMPONENT(Suit_UI, Component, m_target, m_type)
DEFINE_COMPONENT(UIScreenAdapt, Component)
DEFINE_COMPONENT(UITest, Component)

Vec3 SuitFactor(Suit_UIType type, Vec2 screen) {
    const float ratio = Narrowness(screen);
    if (type == Suit_UIType::Background) return ratio > 1 ? Vec3(1, 1, ratio) : Vec3(1 / ratio, 1, 1);
    return Vec3(ratio > 1 ? 1 / ratio : 1);
}

void Suit_UI::OnCreate() {
    const Handle<Node> target = m_target.empty() ? Handle<Node>(GetNode()) : GetNode().Search(m_target);
    target->SetLocalScale(target->LocalScale() * SuitFactor(m_type, Screen::Instance().Size()));
}

float UIScreenAdapt::GetScale() {
    return std::max(Narrowness(Screen::Instance().Size()), 1.f);
}

void UIScreenAdapt::OnStart() {
    GetNode().SetLocalScale(GetNode().LocalScale() * Vec3(Vec2(GetScale()), 1));
}

void UITest::OnStart() {
    constexpr Vec2 kStandard{800, 480};
    GetComponent<Canvas>()->SetMatch(Narrowness(Screen::Instance().Size(), kStandard) > 1 ? 0 : 1);
}

}  // namespace tidehall
