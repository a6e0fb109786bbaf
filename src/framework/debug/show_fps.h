// Shows the frame rate in the screen's top left corner.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class ShowFPS : public Component {
    COMPONENT(ShowFPS)

public:
    int Fps() const { return m_fps; }

private:
    void OnUpdate() override;

    float m_averageDelta = 0;
    int m_framesShown = 0;
    int m_fps = 0;
};

}  // namespace tidehall
