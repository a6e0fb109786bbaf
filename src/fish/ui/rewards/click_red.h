// What a click on the red pack does, and the prompt that floats up from it when the click comes too early.
#pragma once

#include "engine/animation/curve.h"
#include "engine/scene/component.h"

namespace tidehall {

class Image;

class ClickRed : public Component {
    COMPONENT(ClickRed)

public:
    enum class Message { Nothing, Prompt, Grab };

    Message message = Message::Nothing;
    // A grab has been sent.
    CallbackList<> OnGrab;

private:
    void OnEnable() override;
    void OnClick();
    Routine FloatPrompt();

    Handle<Image> m_showPrompt;
    // The prompt's rise, in hundreds of units over seconds.
    Curve m_animationCurve;
};

}  // namespace tidehall
