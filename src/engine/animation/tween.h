// Moves a value to a goal over game time:
//   Tween::Scale(panel, 1, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &UIPopUp::OnShowFinish});
// A tween ends with its target and goes on while the target is hidden. It reads its start value when its delay is
// over. Of several on one property, the youngest writes last. The default ease is OutQuad.
#pragma once

#include <functional>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace tidehall {

// A node, however the caller holds it: itself, a handle, or one of its components.
struct NodeRef {
    NodeRef(Node& node) : node(&node) {}
    NodeRef(Node* node) : node(node) {}
    NodeRef(const Component* component) : node(component ? &component->GetNode() : nullptr) {}
    template <class T>
    NodeRef(const Handle<T>& handle) : NodeRef(handle.Get()) {}

    Node* node;
};

class TweenJob;

// A tween of a target that is not there does nothing.
class Tween : public Task {
public:
    enum class Loop { Restart, Yoyo };
    static constexpr int kForever = -1;

    Tween() = default;

    static Tween LocalMove(NodeRef target, Vec3 to, float seconds);
    static Tween LocalMoveX(NodeRef target, float to, float seconds);
    static Tween LocalMoveY(NodeRef target, float to, float seconds);
    static Tween AnchoredMove(NodeRef target, Vec2 to, float seconds);
    static Tween Scale(NodeRef target, Vec3 to, float seconds);
    static Tween Scale(NodeRef target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
    // The short way round to these angles.
    static Tween Rotate(NodeRef target, Vec3 toDegrees, float seconds);

    // For anything with Alpha and SetAlpha.
    template <class T>
    static Tween Fade(const Handle<T>& target, float to, float seconds) {
        T* object = target.Get();
        return Property<float>(
            object, [object] { return object->Alpha(); }, [object](float a) { object->SetAlpha(a); }, to, seconds);
    }

    // Hands each step's number to `set`; the last is exactly `to`.
    static Tween Value(const Owner* target, float from, float to, float seconds, std::function<void(float)> set);

    template <class T, class Get, class Set>
    static Tween Property(const Owner* target, Get get, Set set, T to, float seconds) {
        return Start(target, seconds, [=, from = T(), begun = false](float t) mutable {
            if (!std::exchange(begun, true)) from = get();
            set(Lerp(from, to, t));
        });
    }

    // Stops every tween made for this target, without completing them. A fade's target is the component.
    static void StopAll(const Owner* target);

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    Tween OnComplete(Callback<> call) const;

private:
    using Task::Task;
    static Tween Start(const Owner* target, float seconds, std::function<void(float)> apply);
    TweenJob* Running() const;
};

}  // namespace tidehall
