#include "framework/tooltips/ui_tooltip_window.h"

#include "engine/scene/component_type.h"
#include "framework/tooltips/ui_tooltip_window_manager.h"

namespace tidehall {

ENUM_NAMES(UITooltipWindow::EToolTipType, "downUp", "Click")

DEFINE_COMPONENT(UITooltipWindow, Component, toolTipType, img, isShowIng)

void UITooltipWindow::ShowOn(EToolTipType gesture) {
    const auto manager = UITooltipWindowManager::Instance();
    if (manager && isShowIng && !img.empty() && gesture == toolTipType) manager->Show(GetNode(), img);
}

void UITooltipWindow::OnPointerUp(const PointerEvent&) {
    const auto manager = UITooltipWindowManager::Instance();
    if (manager && toolTipType == EToolTipType::downUp) manager->Hide();
}

}  // namespace tidehall
