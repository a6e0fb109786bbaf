// Routines: coroutines that the scene resumes on later frames.
//
// A routine may `co_await` Seconds(s), Frames(n), NextFrame(), FixedTick(), EndOfFrame(), Until(predicate), a Task or
// Tween, and another routine. Take parameters by value, and never make a capturing lambda a routine.
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/scene/task.h"

namespace tidehall {

struct Wait {
    FramePhase phase = FramePhase::Update;
    float seconds = 0;
    int frames = 0;
};

inline Wait Seconds(float seconds) {
    return {FramePhase::Update, seconds, 1};
}
inline Wait Frames(int count) {
    return {FramePhase::Update, 0, count};
}
inline Wait NextFrame() {
    return Frames(1);
}
inline Wait FixedTick() {
    return {FramePhase::FixedTick};
}
inline Wait EndOfFrame() {
    return {FramePhase::EndOfFrame};
}

class RoutineJob;

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineJob* job = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(const Wait& wait);
        std::suspend_always await_transform(Routine inner);
        std::suspend_always await_transform(const Task& task);
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

private:
    friend class RoutineJob;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

// Asks once a frame, and does not wait at all if the answer is already yes.
Routine Until(std::function<bool()> isTrue);

// Runs the first step at once. Components use Component::StartRoutine, which also stops when they are hidden.
Task StartRoutine(const Owner* owner, Routine routine);

}  // namespace tidehall
