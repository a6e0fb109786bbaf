#include "framework/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "base/clock.h"

namespace tidehall {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kStartOfYear1 = -62'135'596'800;
constexpr int64_t kEndOfYear9999 = 253'402'300'799;

chrono::year_month_day DateOf(const DateTime& time) {
    return chrono::year(time.year) / time.month / time.day;
}

}  // namespace

DateTime DateTime::FromSeconds(int64_t seconds) {
    const chrono::sys_seconds moment{chrono::seconds(std::clamp(seconds, kStartOfYear1, kEndOfYear9999))};
    const auto midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

DateTime DateTime::LocalAt(int64_t unixSeconds) {
    return FromSeconds(unixSeconds + Clock::Current().UtcOffset());
}

int64_t DateTime::ToSeconds() const {
    const auto timeOfDay = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return (chrono::sys_days(DateOf(*this)) + timeOfDay).time_since_epoch().count();
}

bool DateTime::IsValidDate() const {
    return year >= 1 && DateOf(*this).ok();
}

std::string DateTime::DateText() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::string DateTime::TimeText() const {
    return fmt::format("{:02}:{:02}:{:02}", hour, minute, second);
}

}  // namespace tidehall
