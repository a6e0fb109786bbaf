// Calls at a later time of Clock. Each ends with its owner; hold an Owner member and renew it to cancel a group.
#pragma once

#include <map>

#include "base/callback.h"

namespace tidehall::practice {

class Timers {
public:
    // The target is a member function of the owner, or a lambda.
    template <class T, class F>
    void After(T* owner, double seconds, F target) {
        Schedule(seconds, false, {owner, std::move(target)});
    }

    // First after one period, and at most once a poll.
    template <class T, class F>
    void Every(T* owner, double seconds, F target) {
        Schedule(seconds, true, {owner, std::move(target)});
    }

protected:
    // Runs what is due, the earliest first. A timer set meanwhile waits for the next call.
    void RunTimers();

private:
    struct Timer {
        double period;
        bool repeats;
        Callback<> call;
    };

    void Schedule(double seconds, bool repeats, Callback<> call);

    std::multimap<double, Timer> m_byDueTime;
};

}  // namespace tidehall::practice
