// Fades the fade group of its own node by a fixed step each frame, so that it is faster at a higher frame rate.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class UI_Fade : public Component {
    COMPONENT(UI_Fade)

public:
    // `time` is in seconds at 50 frames a second; 0 ends at once. The group takes touches only if `aim` is above 0.
    void Fade(float aim, float time, Callback<> onDone = {});

private:
    void OnUpdate() override;
    void Final();

    bool m_fading = false;
    float m_step = 0;
    float m_aim = 0;
    Callback<> m_onDone;
};

}  // namespace tidehall
