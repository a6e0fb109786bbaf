// The table of timed activities.
#pragma once

#include <optional>
#include <string>

#include "framework/config/config_manager.h"
#include "framework/time/date_time.h"

namespace tidehall {

struct ActivityItem {
    int id = 0;
    std::string title;  // not shown
    std::string des;
    // "2026-12-24 18:00:00" in the player's time zone; the time of day may be left out.
    std::string time_open;
    std::string time_end;
    // The period as the player reads it.
    std::string time_des;

    void ToConfig(const ConfigTool& data);
    // Strictly between the two times. One that cannot be read counts as the earliest date there is.
    bool InTime(const DateTime& now) const;
};

struct ActivityConfig : ConfigTable<ActivityItem> {
    // Of two rows with one id, the later.
    static std::optional<ActivityItem> Get(int id);
};

}  // namespace tidehall
