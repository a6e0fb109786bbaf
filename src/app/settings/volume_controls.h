// The sliders for music and effects, in the hall's settings and at the tables. They act at once and are stored.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class Slider;

class VolumeControls : public Component {
    COMPONENT(VolumeControls)

private:
    void OnCreate() override;

    Handle<Slider> m_music, m_effects;
};

}  // namespace tidehall
