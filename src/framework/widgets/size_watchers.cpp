#include "framework/widgets/size_watchers.h"

#include "engine/scene/component_type.h"
#include "engine/ui/scroll_view.h"

namespace tidehall {

DEFINE_COMPONENT(SizeToDragMode, Component)
DEFINE_COMPONENT(RectCallBack, FitContent)

void SizeToDragMode::OnLateUpdate() {
    const Handle<ScrollView> view = GetNode().GetComponentInParent<ScrollView>();
    if (!view) return;
    const Vec2 excess = GetNode().Size() - view->GetNode().Size();
    if (excess.x > 0) {
        view->SetDirection(excess.y > 0 ? Axes::Both : Axes::Horizontal);
    } else {
        view->SetDirection(excess.y > 0 ? Axes::Vertical : Axes::None);
    }
}

void RectCallBack::OnLateUpdate() {
    if (std::exchange(m_size, GetNode().Size()) != GetNode().Size()) callBack();
}

}  // namespace tidehall
