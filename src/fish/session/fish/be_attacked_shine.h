// Flashes a fish that was hit.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class BeAttackedShine : public Component {
    COMPONENT(BeAttackedShine)

public:
    // From white to the colour in `time` seconds, and back in as many. A flash that is running starts again.
    void ResetToFadeColor(Color color, float time);

private:
    void OnUpdate() override;
    void OnDisable() override { Show(Color()); }
    void Show(Color color) const;

    Color m_color;
    float m_time = 0;
    float m_elapsed = 0;
};

}  // namespace tidehall
