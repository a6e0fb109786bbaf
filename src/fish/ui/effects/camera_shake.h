// Shakes the fish scene's camera, a little less in each frame.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class CameraShake : public Component {
    COMPONENT(CameraShake)

public:
    // A shake that is running starts again at full strength.
    void Shake() { m_shakeIntensity = m_intensity; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    // Moves the camera by up to so many world units; 0 puts it back.
    void Displace(float intensity);

    float m_intensity = 0.3f;
    float m_decay = 0.005f;

    Handle<Node> m_camera;
    // The sea floor, which swells so that its edges stay out of sight.
    Handle<Node> m_moveTF;
    Vec3 m_originPosition{0};
    float m_shakeIntensity = 0;
};

}  // namespace tidehall
