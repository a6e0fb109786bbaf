/*
 * Checks when an activity counts as open and when a drag turns the carousel. Both are plain
 * functions, given the current time or the drag vector.
 */
#include <gtest/gtest.h>

#include "hall/guild/activity/activity_config.h"
#include "hall/guild/activity/ui_active_carousel.h"

namespace tidehall {
namespace {

TEST(Activity, IsOpenStrictlyBetweenItsTimes) {
    const DateTime now{2026, 12, 24, 18, 0, 0};
    // Both ends are exclusive. An opening time that cannot be parsed does not keep the activity
    // shut, but an impossible end, such as 30 February or hour 25, does.
    const struct {
        const char* open;
        const char* end;
        bool isOpen;
    } cases[] = {{"2026-12-24 18:00:00", "2027-01-01", false},
                 {"2026-12-24 17:59:59", "2026/12/24 18:00:01", true},
                 {"2026-12-01", "2026-12-24 18:00", false},
                 {"soon", "2027-01-01", true},
                 {"2026-12-01", "2027-02-30", false},
                 {"2026-12-01", "2027-01-01 25:00", false},
                 {"2026-12-01", "", false}};
    for (const auto& c : cases) {
        EXPECT_EQ((ActivityItem{.time_open = c.open, .time_end = c.end}.InTime(now)), c.isOpen) << c.open << c.end;
    }
}

TEST(Carousel, ASwipeMustBeLongAndLevelEnough) {
    // The drag must be longer than 20 units: 15 by 15 is about 21.2 and passes. It may be as steep
    // as it is wide, but 16 against 15 is too steep.
    EXPECT_FALSE(SwipeStep({20, 0}));
    EXPECT_EQ(SwipeStep({21, 0}), -1);
    EXPECT_EQ(SwipeStep({-15, 15}), 1);
    EXPECT_EQ(SwipeStep({15, -16}), 0);
}

}  // namespace
}  // namespace tidehall
