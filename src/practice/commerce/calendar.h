// The days by which the daily rewards go. They begin at local midnight.
#pragma once

#include "base/clock.h"

namespace tidehall::practice {

constexpr int32_t kHourSeconds = 3600;
constexpr int32_t kDaySeconds = 24 * kHourSeconds;

inline int64_t DayNumber() {
    return (Clock::Current().UnixSeconds() + Clock::Current().UtcOffset()) / kDaySeconds;
}

}  // namespace tidehall::practice
