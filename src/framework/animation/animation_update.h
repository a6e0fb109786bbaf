// Plays `sprites` one after another on its node's image, ten a second at speed 1, from the start whenever shown.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace tidehall {

class AnimationUpdate : public Component {
    COMPONENT(AnimationUpdate)

private:
    void OnEnable() override;
    Routine Animate();

    float m_animationSpeed = 1;
    // Extra steps in each cycle, during which the last picture stays.
    int m_delay = 0;
    bool m_setNativeSize = false;
    bool m_loop = true;
    bool m_hideOnFinsih = false;
    std::vector<Sprite> m_sprites;
};

}  // namespace tidehall
