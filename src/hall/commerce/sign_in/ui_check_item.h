// One day of the sign-in window.
#pragma once

#include "engine/scene/component.h"
#include "hall/commerce/sign_in/sign_in_rules.h"

namespace tidehall {

class Button;
class Image;
class Text;

class UICheckItem : public Component {
    COMPONENT(UICheckItem)

public:
    void ShowReward(const SignConfigItem& row, int vipMultiple);
    void ShowState(DayState state);

private:
    // Takes clicks only while the day is today's or missed.
    Handle<Button> m_backGround;
    Handle<Image> m_awardImage;
    Handle<Text> m_awardCount;
    Handle<Text> m_vipGrade;
    Handle<Node> m_blackMask;
    // Serves missed and signed days alike; ShowState swaps its picture, and hides it for the other
    // states.
    Handle<Image> m_checkState;
    Handle<Node> m_checkEffect;
};

}  // namespace tidehall
