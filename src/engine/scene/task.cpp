/*
 * Turns a callback into a job that waits on a deadline and runs it in the Update phase. Delay and
 * Repeat share one path and differ only in whether a period is given; the job goes to the scene
 * and the caller gets a ticket.
 */
#include "engine/scene/task.h"

#include <optional>

#include "engine/scene/deadline.h"

namespace tidehall {
namespace {

class DelayedCall : public Job {
public:
    DelayedCall(float first, std::optional<float> period, Callback<> call)
        : Job(call.Life()), m_due(first), m_period(period), m_call(std::move(call)) {}

    void Tick(FramePhase phase) override {
        if (phase != FramePhase::Update || !m_due.HasPassed()) return;
        if (m_period) {
            m_due.Extend(*m_period);
        } else {
            EndLife();
        }
        // The call comes last, so a callback that asks about or stops its own task meets the
        // settled state.
        m_call();
    }

private:
    Deadline m_due;
    std::optional<float> m_period;
    Callback<> m_call;
};

Task Start(float first, std::optional<float> period, Callback<> call) {
    auto job = std::make_unique<DelayedCall>(first, period, std::move(call));
    Task task(job.get());
    Schedule(std::move(job));
    return task;
}

}  // namespace

Task Delay(float seconds, Callback<> call) {
    return Start(seconds, std::nullopt, std::move(call));
}

Task Repeat(float first, float period, Callback<> call) {
    return Start(first, period, std::move(call));
}

}  // namespace tidehall
