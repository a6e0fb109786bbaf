/*
 * Moves m_main between x 0 and -400 and hides it once closed; opening also starts a delayed Close,
 * and m_open holds the state last asked for.
 */
#include "fish/ui/hud/side_panel.h"

#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(SidePanel, Component, m_main)

void SidePanel::Open(float seconds) {
    UpdateData();
    Slide(true);
    m_closeLater.Stop();
    m_closeLater = Delay(seconds, {this, &SidePanel::Close});
}

void SidePanel::Toggle(float seconds) {
    if (m_open) {
        Close();
    } else {
        Open(seconds);
    }
}

void SidePanel::Slide(bool open) {
    constexpr float kClosedX = -400;
    constexpr float kSlideSeconds = 1;
    // Reopening an open panel ends here, so Open still refreshes the data and renews the delay but
    // no tween restarts.
    if (std::exchange(m_open, open) == open) return;
    m_main->SetActive(true);
    m_slide.Stop();
    m_slide = Tween::LocalMoveX(m_main, open ? 0 : kClosedX, kSlideSeconds).OnComplete({this, [this] {
                                                                                            m_main->SetActive(m_open);
                                                                                        }});
}

}  // namespace tidehall
