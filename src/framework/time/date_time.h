// A calendar date and time of day, with no time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace tidehall {

struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    // That many seconds after 1970-01-01 00:00:00, held to the years 1 to 9999.
    static DateTime FromSeconds(int64_t seconds);
    // What the device's own clock shows at that Unix time.
    static DateTime LocalAt(int64_t unixSeconds);

    int64_t ToSeconds() const;
    // Whether the calendar has that day.
    bool IsValidDate() const;

    // "2026-12-26"
    std::string DateText() const;
    // "09:05:00"
    std::string TimeText() const;

    auto operator<=>(const DateTime&) const = default;
};

}  // namespace tidehall
