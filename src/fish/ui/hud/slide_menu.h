// The HUD's menu: a strip of buttons that slides out from the left edge, and back at a touch anywhere else.
#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/press_listener.h"

namespace tidehall {

class SlideMenu : public Component {
    COMPONENT(SlideMenu)

public:
    void Toggle();

private:
    void Open();
    Routine Close();
    Routine PlayAniBtn(bool isOpen);
    void SlideTo(float x);
    void OnMaskPress(PressState state);

    Handle<Node> m_jianTou, m_InputMask;
    // Its first child is its ground and the others are the buttons.
    Handle<Node> m_leftBackBut;

    bool m_isOpen = false;
    Task m_closing, m_buttons;
};

}  // namespace tidehall
