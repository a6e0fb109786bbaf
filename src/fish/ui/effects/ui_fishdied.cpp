/*
 * Opens a window with a value and its multiplied result, and closes it after the given time. Show
 * only sets the numbers; they start to roll when the window's animation calls StartRoll, which is
 * registered by name below.
 */
#include "fish/ui/effects/ui_fishdied.h"

#include "base/checked.h"
#include "engine/scene/component_type.h"
#include "framework/widgets/ui_num_gun.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(UIFishdied, UIBase, m_numGun, m_img_mul, StartRoll)

void UIFishdied::Show(int64_t value, int mul, float seconds) {
    const auto window = WindowMgr::CreateUIByName<UIFishdied>(UIResoucePath::UIFishdied, false);
    if (!window) return;
    window->m_numGun->SetData(value, MultiplyMoney(value, mul));
    window->m_img_mul->SetValue(mul);
    Delay(seconds, {window.Get(), &UIBase::Close});
}

void UIFishdied::StartRoll() {
    m_numGun->GunDong();
}

}  // namespace tidehall
