/*
 * Slides the strip m_leftBackBut between two x positions while its buttons grow or shrink one
 * after another. Open and Close both go through SlideTo, which replaces the running move and
 * button routine. m_isOpen stays true until Close has finished, so Toggle can tell a closing menu
 * from a closed one.
 */
#include "fish/ui/hud/slide_menu.h"

#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

constexpr float kOpenX = 54;
constexpr float kClosedX = -457;
constexpr float kSlideSeconds = 0.6f;

}  // namespace

DEFINE_COMPONENT(SlideMenu, Component, m_jianTou, m_InputMask, m_leftBackBut, OnMaskPress)

void SlideMenu::Toggle() {
    if (!m_isOpen) return Open();
    // A press during the closing half second is dropped; without this test a second Close would
    // start over the first.
    if (!m_closing.IsRunning()) m_closing = StartRoutine(Close());
}

void SlideMenu::OnMaskPress(PressState state) {
    if (state == PressState::Down) Toggle();
}

void SlideMenu::Open() {
    m_isOpen = true;
    m_InputMask->SetActive(true);
    m_jianTou->SetActive(false);
    m_leftBackBut->SetActive(true);
    SlideTo(kOpenX);
}

Routine SlideMenu::Close() {
    m_InputMask->SetActive(false);
    SlideTo(kClosedX);
    co_await Seconds(0.5f);
    m_jianTou->SetActive(true);
    m_leftBackBut->SetActive(false);
    m_isOpen = false;
}

void SlideMenu::SlideTo(float x) {
    Tween::StopAll(m_leftBackBut.Get());
    Tween::AnchoredMove(m_leftBackBut, {x, m_leftBackBut->AnchoredPosition().y}, kSlideSeconds);
    m_buttons.Stop();
    // The exact comparison holds because callers pass the constants themselves.
    m_buttons = StartRoutine(PlayAniBtn(x == kOpenX));
}

Routine SlideMenu::PlayAniBtn(bool isOpen) {
    co_await Seconds(0.2f);
    for (int i = 1; i < m_leftBackBut->ChildCount(); ++i) {
        Node* button = m_leftBackBut->Child(i).Get();
        Tween::StopAll(button);
        if (isOpen) {
            Tween::Scale(button, 1.2f, 0.3f).OnComplete({button, [button] { Tween::Scale(button, 1, 0.1f); }});
        } else {
            Tween::Scale(button, 0, 0.1f);
        }
        co_await Seconds(isOpen ? 0.01f : 0.1f);
    }
}

}  // namespace tidehall
