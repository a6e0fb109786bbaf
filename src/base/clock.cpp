/*
 * Time is read through one atomic pointer, g_current, which starts at the system's clock. A
 * VirtualClock puts itself there when made and restores its predecessor when it ends.
 */
#include "base/clock.h"

#include <chrono>
#include <ctime>

namespace tidehall {
namespace {

class SystemClock : public Clock {
public:
    double Monotonic() const override { return Seconds(std::chrono::steady_clock::now()); }
    double Unix() const override { return Seconds(std::chrono::system_clock::now()); }

    int UtcOffset() const override {
        const std::time_t now = std::time(nullptr);
        // Filled by localtime_r, which unlike localtime shares no buffer between threads.
        std::tm local{};
        localtime_r(&now, &local);
        return static_cast<int>(local.tm_gmtoff);
    }

private:
    static double Seconds(auto point) { return std::chrono::duration<double>(point.time_since_epoch()).count(); }
};

const SystemClock g_systemClock;
std::atomic<const Clock*> g_current = &g_systemClock;

}  // namespace

const Clock& Clock::Current() {
    return *g_current;
}

// Virtual clocks must end in the reverse order of their making. If the outer one ended first, the
// inner one would later restore a pointer to a clock that is gone.
VirtualClock::VirtualClock(double unixStart, int utcOffset) : m_unixStart(unixStart), m_utcOffset(utcOffset) {
    m_previous = g_current.exchange(this);
}

VirtualClock::~VirtualClock() {
    g_current = m_previous;
}

}  // namespace tidehall
