// Time stamps, and differences of ticks: units of 100 ns, counted from 1970.
#pragma once

#include <cstdint>

#include "base/clock.h"

namespace tidehall::TimeTool {

constexpr int64_t TicksPerSecond = 10'000'000;

// Unix time, cut to whole seconds or milliseconds.
inline uint32_t GetTimeStamp() {
    return static_cast<uint32_t>(Clock::Current().UnixSeconds());
}
inline uint64_t GetTimeStampMS() {
    return static_cast<uint64_t>(Clock::Current().Unix() * 1000);
}

// The seconds from the second tick to the first.
constexpr float Reduce_RS(int64_t tick1, int64_t tick2) {
    return static_cast<float>(tick1 - tick2) / TicksPerSecond;
}

// The seconds since a tick of the local clock.
inline float Reduce_Now_RS(int64_t tick) {
    const Clock& clock = Clock::Current();
    return Reduce_RS(static_cast<int64_t>((clock.Unix() + clock.UtcOffset()) * TicksPerSecond), tick);
}

}  // namespace tidehall::TimeTool
