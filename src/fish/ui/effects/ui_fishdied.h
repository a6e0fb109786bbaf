// What the snake king was worth: its value, rolling up by the multiplier.
#pragma once

#include "framework/windows/ui_base.h"

namespace tidehall {

class UINumBase;
class UINumGun;

class UIFishdied : public UIBase {
    COMPONENT(UIFishdied)

public:
    static void Show(int64_t value, int mul, float seconds);

    UIType GetUIType() const override { return UIType::DisplayUI; }

private:
    // For the window's animation.
    void StartRoll();

    Handle<UINumGun> m_numGun;
    Handle<UINumBase> m_img_mul;
};

}  // namespace tidehall
