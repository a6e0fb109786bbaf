// Deferred work that the scene runs on later frames: the common ground of delayed calls, routines and tweens.
#pragma once

#include <memory>

#include "base/callback.h"
#include "base/handle.h"

namespace tidehall {

enum class FramePhase { FixedTick, Update, EndOfFrame };

// One piece of deferred work. It ends with its owner, or by ending its own life.
class Job : public Owner {
public:
    explicit Job(Lifetime owner) : m_owner(std::move(owner)) {}
    virtual ~Job() = default;

    bool IsRunning() const { return IsAlive() && m_owner.IsAlive(); }
    virtual void Tick(FramePhase phase) = 0;

private:
    Lifetime m_owner;
};

// Hands the job to the scene, which frees it after the frame in which it ends.
void Schedule(std::unique_ptr<Job> job);

// A ticket for a job. Dropping it leaves the job running; an empty or spent one is harmless.
class Task {
public:
    Task() = default;
    explicit Task(Job* job) : m_job(job) {}

    bool IsRunning() const { return m_job && m_job->IsRunning(); }
    void Stop() const {
        if (m_job) m_job->EndLife();
    }

protected:
    Handle<Job> m_job;
};

// Calls once after that much game time, at the earliest in the next frame, also while the owner is hidden.
Task Delay(float seconds, Callback<> call);
// Calls after `first` seconds of game time and then every `period` seconds.
Task Repeat(float first, float period, Callback<> call);

}  // namespace tidehall
