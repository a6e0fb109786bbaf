/*
 * Copies the configured activities at login and, once a second, tells FeatureHooks for each
 * whether the game's time lies in its period; logout stops the routine and reports each one
 * closed.
 */
#include "hall/guild/activity/active_data.h"

#include "app/account/game_time.h"
#include "app/feature_hooks.h"

namespace tidehall {
namespace {

constexpr float kCheckSeconds = 1;

}  // namespace

void ActiveData::InitData() {
    ClearData();
    for (const ActivityItem& row : ConfigManager::Rows<ActivityConfig>()) m_schedule[row.id] = row;
    m_following = StartRoutine(this, FollowClock());
}

void ActiveData::ClearData() {
    m_following.Stop();
    // The map is already empty while the hooks run.
    for (const auto& [id, activity] : std::exchange(m_schedule, {}))
        FeatureHooks::Instance().SetActivityOpen(id, false);
}

Routine ActiveData::FollowClock() {
    while (true) {
        const DateTime now = GameTime::Now_DT();
        for (const auto& [id, activity] : m_schedule)
            FeatureHooks::Instance().SetActivityOpen(id, activity.InTime(now));
        co_await Seconds(kCheckSeconds);
    }
}

}  // namespace tidehall
