/*
 * Loads the rows of the activity table and judges whether a moment lies in a row's period. The
 * times stay text in the row, and InTime parses them afresh on each call.
 */
#include "hall/guild/activity/activity_config.h"

#include "base/text.h"

namespace tidehall {
namespace {

constexpr DateTime kEarliest{.year = 1};

DateTime ParseDateTime(std::string text) {
    // "2026-12-24 18:00:00" becomes six words, the year first and the second last.
    for (const char* separator : {"-", "/", ":"}) text = ReplaceAll(std::move(text), separator, " ");
    const std::vector<std::string_view> parts = Words(text);

    DateTime time;
    int* const fields[] = {&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second};
    if (parts.size() < 3 || parts.size() > std::size(fields)) return kEarliest;
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto number = ParseNumber<uint16_t>(parts[i]);
        if (!number) return kEarliest;
        *fields[i] = *number;
    }
    return time.IsValidDate() && time.hour < 24 && time.minute < 60 && time.second < 60 ? time : kEarliest;
}

}  // namespace

void ActivityItem::ToConfig(const ConfigTool& data) {
    data.Safe2Value("id", id);
    data.Safe2Value("title", title);
    data.Safe2Value("des", des);
    data.Safe2Value("time_open", time_open);
    data.Safe2Value("time_end", time_end);
    data.Safe2Value("time_des", time_des);
}

bool ActivityItem::InTime(const DateTime& now) const {
    // An unreadable time_open thus leaves the start unbounded, while an unreadable time_end keeps
    // the activity shut.
    return ParseDateTime(time_open) < now && now < ParseDateTime(time_end);
}

std::optional<ActivityItem> ActivityConfig::Get(int id) {
    std::optional<ActivityItem> found;
    for (const ActivityItem& row : ConfigManager::Rows<ActivityConfig>()) {
        if (row.id == id) found = row;
    }
    return found;
}

}  // namespace tidehall
