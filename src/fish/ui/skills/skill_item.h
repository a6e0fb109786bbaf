// One skill button: its count or price, its cooldown, and the long press that makes it repeat.
#pragma once

#include <string_view>

#include "engine/ui/press_listener.h"

namespace tidehall {

class Image;
class Text;
class UITooltipWindow;

class SkillItem : public Component {
    COMPONENT(SkillItem)

public:
    // With none owned, a button that has a price shows that instead.
    void SetNum(int count);
    void SetCost(int diamonds);
    void SetMaskValue(float share);
    void SetLock(bool locked) { m_lock->SetActive(locked); }
    void ActiveSkill(bool on) { m_active->SetActive(on); }
    // What a click on the button explains from now on; empty for nothing.
    void SetTooltip(std::string_view text);

    bool AutoUse() const { return m_autoUse; }
    void SetAutoUse(bool on);

    Callback<> OnClick;
    // The present use is one of the repeats.
    bool isAuto = false;

private:
    void OnBtnClick();
    void OnPress(PressState state);

    // Each lies in a plate of its own, which is shown and hidden with it. Either may be absent.
    Handle<Text> m_num, m_cost;
    Handle<Image> m_mask;
    Handle<Node> m_lock, m_active;
    Handle<UITooltipWindow> m_tooltip;
    bool m_OpenAutoUse = true;

    bool m_autoUse = false;
    // The running press has switched auto use on, so its release is no click.
    bool m_triggerAuto = false;
    float m_heldSeconds = 0;
};

}  // namespace tidehall
