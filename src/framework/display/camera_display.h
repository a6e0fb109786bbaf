// The top of a little scene that films itself into a picture for `dur` seconds, and then destroys itself.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tidehall {

class Texture;

class CameraDisplay : public Component {
    COMPONENT(CameraDisplay)

public:
    // What the first camera below it draws into; null, and logged, without a camera.
    std::shared_ptr<Texture> GetTexture();
    void EndDisplay();

    Callback<> OnOver;

private:
    void OnCreate() override;

    float m_dur = 0;
};

}  // namespace tidehall
