/*
 * Drives coroutines as scheduled jobs. A job keeps a stack of routines: awaiting a routine pushes
 * it, awaiting a Wait records when to go on, and Tick calls Resume once that moment has come.
 * Resume runs the top of the stack until something waits or the job ends.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/scene/deadline.h"

namespace tidehall {

// Runs one routine and the routines that it awaits, innermost first.
class RoutineJob : public Job {
public:
    using Job::Job;

    void Push(Routine routine) {
        routine.m_frame.promise().job = this;
        m_stack.push_back(std::move(routine));
    }

    void Suspend(const Wait& wait) {
        m_waiting = true;
        m_wait = wait;
        m_due = Deadline(wait.seconds);
        m_dueFrame = Time::Frame() + wait.frames;
    }

    void Resume() {
        m_waiting = false;
        while (IsRunning() && !m_waiting) {
            // Copied, because the routine may push another and reallocate the stack. The pushed
            // one starts on the next turn of this loop, in the same frame.
            const Routine::Frame frame = m_stack.back().m_frame;
            frame.resume();
            if (frame.done()) m_stack.pop_back();
            if (m_stack.empty()) EndLife();
        }
    }

    void Tick(FramePhase phase) override {
        if (phase != m_wait.phase) return;
        // A NextFrame awaited in frame 10 is due in frame 11, so the Update jobs of frame 10 pass
        // it by. Seconds also asks for one frame, so Seconds(0) still waits that long.
        if (phase != FramePhase::Update || (Time::Frame() >= m_dueFrame && m_due.HasPassed())) Resume();
    }

private:
    std::vector<Routine> m_stack;
    bool m_waiting = false;
    Wait m_wait;
    Deadline m_due{0};
    int64_t m_dueFrame = 0;
};

void Routine::promise_type::unhandled_exception() {
    LogCurrentException();
    job->EndLife();
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
    job->Suspend(wait);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
    job->Push(std::move(inner));
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const Task& task) {
    return await_transform(Until([task] { return !task.IsRunning(); }));
}

Routine Until(std::function<bool()> isTrue) {
    while (!isTrue()) co_await NextFrame();
}

Task StartRoutine(const Owner* owner, Routine routine) {
    auto owned = std::make_unique<RoutineJob>(owner->Life());
    RoutineJob& job = *owned;
    // The scene owns the job from here and keeps it until FreeDead, even if the first step
    // finishes it, so the reference still holds for the Task below.
    Schedule(std::move(owned));
    job.Push(std::move(routine));
    job.Resume();
    return Task(&job);
}

}  // namespace tidehall
