#include "practice/core/timers.h"

#include <vector>

#include "base/clock.h"

namespace tidehall::practice {

void Timers::Schedule(double seconds, bool repeats, Callback<> call) {
    m_byDueTime.emplace(Clock::Current().Monotonic() + seconds, Timer{seconds, repeats, std::move(call)});
}

void Timers::RunTimers() {
    const double now = Clock::Current().Monotonic();
    std::vector<decltype(m_byDueTime)::node_type> due;
    while (!m_byDueTime.empty() && m_byDueTime.begin()->first <= now)
        due.push_back(m_byDueTime.extract(m_byDueTime.begin()));

    for (auto& entry : due) {
        const Timer& timer = entry.mapped();
        timer.call();
        if (!timer.repeats || !timer.call) continue;
        // It keeps its beat, but does not make up for beats missed in a long stall.
        const double onBeat = entry.key() + timer.period;
        entry.key() = onBeat > now ? onBeat : now + timer.period;
        m_byDueTime.insert(std::move(entry));
    }
}

}  // namespace tidehall::practice
