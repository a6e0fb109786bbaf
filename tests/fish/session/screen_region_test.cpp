/*
 * Checks the search for collisions between fish, bullets and nets, each given to a ScreenRegion as
 * a circle. The circles are added first, JudgeCollide then compares them and uses them up, and
 * BulletHits and NetCovers hold the results until the next call. Two tests pin down edges and
 * order by hand, and the last compares random scenes with a plain test of all pairs.
 */
#include "fish/session/world/screen_region.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/random.h"

namespace tidehall {
namespace {

FCollider3D Circle(float x, float y, float radius) {
    return {{x, y, 0}, radius};
}

// Fish and bullet are the same circle, so a missing hit means that the circle was not entered. The
// grid reaches past the left edge of the screen, as the circle at -40 ends at -10 and still
// counts. At the right, 1310 - 30 only touches 1280 and stays out. With a height of 700 the grid
// ends a little early: a circle reaching up to 697 misses it, one reaching 695 does not.
TEST(ScreenRegion, EntersOnlyCirclesThatReachTheGrid) {
    const struct {
        int width, height;
        FCollider3D circle;
        bool isEntered;
    } cases[] = {
        {1280, 720, Circle(-40, 100, 30), true},    {1280, 720, Circle(-190, 100, 30), false},
        {1280, 720, Circle(1309, 100, 30), true},   {1280, 720, Circle(1310, 100, 30), false},
        {1000, 700, Circle(500, 698, 1), false},    {1000, 700, Circle(500, 698, 3), true},
        {1280, 720, Circle(1e30f, 100, 30), false}, {1280, 720, Circle(NAN, 100, 30), false},
    };
    for (const auto& c : cases) {
        ScreenRegion grid(c.width, c.height);
        grid.AddFish(1, c.circle);
        grid.AddBullet(0, c.circle, -1);
        grid.JudgeCollide();
        EXPECT_EQ(grid.BulletHits().size(), c.isEntered ? 1u : 0u) << c.circle.point.x << " " << c.circle.radius;
    }
}

TEST(ScreenRegion, FindsHitsInTheOrderOfItsCellsAndOnlyOnce) {
    ScreenRegion grid(1280, 720);
    // Fish 7 is added first but lies further right, so the cells find fish 8 before it. Fish 8 has
    // two circles and must still be listed once under the net. Bullet 2 is 20 away from fish 7,
    // exactly the sum of the radii, and misses.
    grid.AddFish(7, Circle(175, 60, 10));
    grid.AddFish(8, Circle(145, 60, 10));
    grid.AddFish(8, Circle(160, 60, 10));
    grid.AddBullet(0, Circle(160, 60, 10), -1);
    grid.AddBullet(1, Circle(160, 60, 10), 7);
    grid.AddBullet(2, Circle(195, 60, 10), -1);
    grid.AddNet(0, Circle(160, 60, 40));
    grid.JudgeCollide();

    ASSERT_EQ(grid.BulletHits().size(), 2u) << "circles that only touch do not overlap";
    EXPECT_EQ(grid.BulletHits()[0].fishId, 8);
    EXPECT_EQ(grid.BulletHits()[1].fishId, 7) << "a locked bullet passes through other fish";
    ASSERT_EQ(grid.NetCovers().size(), 1u);
    EXPECT_EQ(grid.NetCovers()[0].fishIds, (std::vector{8, 7}));

    // Nothing was added since the last call, so any result here would come from circles left
    // behind.
    grid.JudgeCollide();
    EXPECT_TRUE(grid.BulletHits().empty() && grid.NetCovers().empty());
}

TEST(ScreenRegion, AgreesWithTestingAllPairs) {
    constexpr int kShots = 40;
    // The fixed seed makes a failing scene come back on the next run.
    Random random(5);
    ScreenRegion grid(1280, 720);
    const auto anywhere = [&](float largest) {
        return FCollider3D{{random.Range(0.f, 1280.f), random.Range(0.f, 720.f), 0}, random.Range(2.f, largest)};
    };
    for (int scene = 0; scene < 50; ++scene) {
        std::vector<std::pair<int, FCollider3D>> fish;
        // Halving the index gives every fish two circles, so 120 circles make 60 fish.
        for (int i = 0; i < 120; ++i) grid.AddFish(i / 2, fish.emplace_back(i / 2, anywhere(70)).second);

        // Each shot is entered both as a bullet and as a net.
        std::map<int, std::set<int>> overlaps;
        for (int shot = 0; shot < kShots; ++shot) {
            const FCollider3D circle = anywhere(90);
            grid.AddBullet(shot, circle, -1);
            grid.AddNet(shot, circle);
            for (const auto& [id, body] : fish) {
                if (glm::distance(body.point, circle.point) < body.radius + circle.radius) overlaps[shot].insert(id);
            }
        }
        grid.JudgeCollide();

        // A shot gets a key in the map only when it overlaps something, so the map's size is the
        // number of shots that hit.
        ASSERT_EQ(grid.BulletHits().size(), overlaps.size());
        // Which fish a bullet hits depends on the order of the cells, so any overlapping one is
        // accepted. A net must list all of them, each once, in whatever order.
        for (const auto& hit : grid.BulletHits()) EXPECT_TRUE(overlaps[hit.bullet].contains(hit.fishId));
        ASSERT_EQ(grid.NetCovers().size(), overlaps.size());
        for (const auto& cover : grid.NetCovers()) {
            const std::set<int>& expected = overlaps[cover.net];
            EXPECT_TRUE(std::ranges::is_permutation(cover.fishIds, expected));
        }
    }
}

}  // namespace
}  // namespace tidehall
