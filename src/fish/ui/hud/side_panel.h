// A panel that slides in from the HUD's left edge for a few seconds.
#pragma once

#include "engine/animation/tween.h"

namespace tidehall {

class SidePanel : public Component {
    COMPONENT(SidePanel)

public:
    // Refreshes it and shows it. An open panel stays that much longer.
    void Open(float seconds);
    void Close() { Slide(false); }
    void Toggle(float seconds);
    bool IsOpen() const { return m_open; }

    virtual void UpdateData() {}

private:
    void Slide(bool open);

    Handle<Node> m_main;

    bool m_open = false;
    Task m_closeLater;
    Tween m_slide;
};

}  // namespace tidehall
