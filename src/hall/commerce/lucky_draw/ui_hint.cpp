/*
 * Passes the prizes to the list view, which shows them in slot order.
 */
#include "hall/commerce/lucky_draw/ui_hint.h"

#include "engine/scene/component_type.h"
#include "engine/ui/list_view.h"

namespace tidehall {

DEFINE_COMPONENT(UIHint, UIBase, m_father)

void UIHint::SetLotteryInfo(const std::vector<LuckyPrize>& prizes) {
    m_father->SetItems(prizes);
}

}  // namespace tidehall
