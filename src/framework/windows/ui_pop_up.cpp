/*
 * Plays a window's entrance by a tween on its panel, and calls OnShowFinish when the tween
 * completes.
 */
#include "framework/windows/ui_pop_up.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

constexpr std::string_view kPanel = "MainPanel";
constexpr float kScaleInTime = 0.3f;
constexpr float kDropTime = 0.6f;
constexpr float kDropHeight = 500;

}  // namespace

DEFINE_COMPONENT(UIPopUp, UIBase)
DEFINE_COMPONENT(UIJumpDown, UIBase)

void UIPopUp::OnStart() {
    const Handle<Node> panel = GetNode().Find(kPanel);
    // Without a panel there is no entrance, and OnShowFinish does not run.
    if (!panel) return;
    panel->SetLocalScale(0);
    Tween::Scale(panel, 1, kScaleInTime).SetEase(Ease::OutBack).OnComplete({this, &UIPopUp::OnShowFinish});
}

void UIJumpDown::OnStart() {
    const Handle<Node> panel = GetNode().Find(kPanel);
    if (!panel) return;
    // Read before the panel is moved, since this is where the drop must end.
    const Vec3 home = panel->LocalPosition();
    panel->SetLocalPosition({0, kDropHeight, 0});
    Tween::LocalMove(panel, home, kDropTime).SetEase(Ease::OutBounce).OnComplete({this, &UIJumpDown::OnShowFinish});
}

}  // namespace tidehall
