// Components that turn the events of an animation into calls.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tidehall {

// Passes on each event's key.
class AnimatorAction : public Component {
    COMPONENT(AnimatorAction)

public:
    void CallAction(std::string key) { actionCall(key); }

    Callback<const std::string&> actionCall;
};

// Three events, each of which calls its callback once and forgets it.
class AnimatorCallBack : public Component {
    COMPONENT(AnimatorCallBack)

public:
    void SetActionCall(Callback<> call) { m_calls[0] = std::move(call); }
    void SetActionCall2(Callback<> call) { m_calls[1] = std::move(call); }
    void SetActionCall3(Callback<> call) { m_calls[2] = std::move(call); }
    void AnimationCall() { std::exchange(m_calls[0], {})(); }
    void AnimationCall2() { std::exchange(m_calls[1], {})(); }
    void AnimationCall3() { std::exchange(m_calls[2], {})(); }

private:
    std::array<Callback<>, 3> m_calls;
};

// Restarts or hides the effects "go0", "go1"..., and hides them all when it is hidden itself.
class AnimatorParticle : public Component {
    COMPONENT(AnimatorParticle)

public:
    void PlayParticle(int index);
    void Close(int index);

private:
    void OnDisable() override;

    std::vector<Handle<Node>> m_go;
};

}  // namespace tidehall
