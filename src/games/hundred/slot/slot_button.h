// A button of the fruit slot's bet panel, which is masked while the reels turn.
#pragma once

#include "engine/animation/tween.h"

namespace tidehall {

class Button;
class Image;

class MinGameSGLBButtonData : public Component {
    COMPONENT(MinGameSGLBButtonData)

public:
    // It stops taking clicks at once, and takes them again when the mask has faded.
    void SetMasked(bool isMask);

private:
    Handle<Button> m_button;
    Handle<Image> m_mask;

    Tween m_anim;
};

}  // namespace tidehall
