/*
 * Runs the world of fish, bullets and nets without a room, while RecordingHost keeps what the
 * world reports. Fish and bullets are queued by AddFish and AddBullet, created a few a frame by
 * OnUpdate and moved in steps of 25 ms. A hit turns a bullet into a net, whose fish reach the host
 * one step later; Outcomes applies the results of catches, sweeps and torpedoes to the same world.
 * Most distances are known because Place freezes fish on one straight path.
 */
#include "fish/session/world/fish_game.h"

#include <gmock/gmock.h>

#include "engine/scene_fixture.h"
#include "fish/session/fish/fish.h"
#include "fish/session/paths/path_group.h"
#include "fish/session/room/room_config.h"
#include "fish/session/room/room_restore.h"
#include "fish/session/views/world_effects.h"
#include "fish/session/world/outcomes.h"
#include "net/protocol/records/fish_requests.h"
#include "net/protocol/records/fish_scene.h"

namespace tidehall {
namespace {

using enum FishType;
using testing::ElementsAre;
using testing::IsEmpty;

// A room in which nobody sits.
struct RecordingHost : WorldHost {
    void SendHitFish(const NetReport& net) override { nets.emplace_back(net.fishIds.begin(), net.fishIds.end()); }
    void SendCatchSweepFish(const CMD_C_CatchSweepFish& sweep) override { sweeps.push_back(sweep.catch_fish_id); }

    std::vector<std::vector<int>> nets, sweeps;
};

class FishGameTest : public SceneTest {
protected:
    static constexpr int kPoints = 800;
    static constexpr int kRoomLevel = 10;

    FishGameTest() {
        auto points = std::make_shared<std::vector<Vec3>>();
        // Point i lies at x = 100 + i, so the path runs from 100 to 899; Place and stepsTaken
        // count on it.
        for (int i = 0; i < kPoints; ++i) points->emplace_back(100 + i, 320, 0);
        PathGroup::Install(PathGroup({{.PathPointList = points}}));
        world.emplace(kRoomLevel, &host);
        outcomes.emplace(*world);
    }

    void TearDown() override {
        world->Clear();
        world.reset();
        SceneTest::TearDown();
    }

    void Frame(double seconds = kFrame) {
        // The clock moves first, since the world works out its steps from the time that has
        // passed.
        clock.Advance(seconds);
        Scene::Instance().Step();
        world->OnUpdate();
    }

    // Standing still at that logic x, halfway up the screen.
    Fish& Place(int id, FishType kind, int x, int lv = 1) {
        // The first step carries the fish one point on, so it starts one short: for x = 480 the
        // age is 379, which is x = 479, and the step in Frame() brings it to 480, where it is
        // frozen.
        world->AddFish(Data2FishStruct(id, kind, 0, lv, x - 101, true));
        Frame();
        Fish& fish = *world->GetFish(id, true);
        fish.OnFrozenFish(true);
        return fish;
    }

    int Shoot(Vec3 from, Vec3 dir, int lockFish = -1) {
        return world->AddBullet({.lockFish = lockFish, .origin_pos = from, .origin_dir = dir});
    }

    void RunUntilHit() {
        for (int step = 0; step < 200 && world->Nets().empty(); ++step) Frame();
    }

    bool IsAlive(int id) const { return world->GetFish(id, true) != nullptr; }

    RecordingHost host;
    std::optional<FishGame> world;
    std::optional<Outcomes> outcomes;
};

TEST_F(FishGameTest, StepsFollowRealTimeAndCatchUp) {
    world->AddFish(1, HAIGUI, 0, 1, 0, true);
    Frame(0.03);
    const Fish& fish = *world->GetFish(1, true);
    // Turns the screen x back into logic units, 960 across a screen of 1366, and takes off the
    // path's start at 100.
    const auto stepsTaken = [&] { return std::lround(fish.ScreenPosition().x * 960 / 1366) - 100; };
    EXPECT_EQ(stepsTaken(), 1);
    // Time left over from a step counts for the next: 0.03 s made one step and left 0.005; 0.019
    // more is 0.024, still too little; 0.07 more is 0.094, three steps; and 10 s with the 0.019
    // left makes 400 at once.
    for (const auto& [seconds, steps] : {std::pair(0.019, 1), {0.07, 4}, {10., 404}}) {
        Frame(seconds);
        EXPECT_EQ(stepsTaken(), steps) << seconds;
    }
}

TEST_F(FishGameTest, CreatesWhatIsQueuedAFewAFrame) {
    world->SyncBulletId(40);
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(Shoot({1300, 100, 0}, {0, 1, 0}), 40 + i);
    EXPECT_EQ(world->AddBullet({.id = 7}), 7);
    for (int id = 1; id <= 5; ++id) world->AddFish(id, HAIGUI, 0, 1, 0, true);
    // A LeftTime of 800 points * 25 ms covers the whole path, and this fish is never counted: the
    // total stops at five. A frame creates at most ten bullets and two fish, so the 26 bullets
    // take three frames.
    world->AddFish({.FishKind = HAIGUI, .FishID = 6, .LeftTime = kPoints * 25});
    for (const auto& [bullets, fish] : {std::pair(10u, 2u), {20, 4}, {26, 5}, {26, 5}}) {
        Frame();
        EXPECT_EQ(world->Bullets().size(), bullets);
        EXPECT_EQ(world->FishCount(), fish);
    }
}

TEST_F(FishGameTest, ABulletBouncesBackAndItsNetReportsOnceInTheNextStep) {
    const Vec3 at = Place(1, HAIGUI, 480).ScreenPosition();
    Place(2, XIAOHUANGYU, 500);
    Place(3, HAIGUI, 800);
    // Starts at y = 600, beyond the fish halfway up, and flies away from them, so only a bounce
    // can bring it back.
    Shoot({at.x, 600, 0}, {0, 1, 0});
    RunUntilHit();
    EXPECT_THAT(host.nets, IsEmpty());
    Frame();
    EXPECT_THAT(host.nets, ElementsAre(testing::UnorderedElementsAre(1, 2)));
    EXPECT_THAT(world->Bullets(), IsEmpty());
    for (int step = 0; step < 40; ++step) Frame();
    EXPECT_EQ(host.nets.size(), 1u);
    EXPECT_THAT(world->Nets(), IsEmpty());
}

TEST_F(FishGameTest, ALockedBulletHomesThroughOtherFishUntilItsOwnDies) {
    // Fish 1 stands between the start and the target: the first bullet must pass it by, while the
    // second, whose target dies, must hit it.
    const Vec3 start = Place(1, HAIGUI, 300).ScreenPosition() - Vec3(200, 0, 0);
    Fish& target = Place(2, HAIGUI, 800);
    Shoot(start, {0, 1, 0}, 2);
    RunUntilHit();
    Frame();
    EXPECT_THAT(host.nets, ElementsAre(ElementsAre(2)));

    Shoot(start, {1, 0, 0}, 2);
    target.SetState(FishState::Die);
    for (int step = 0; step < 20; ++step) Frame();
    EXPECT_THAT(host.nets, ElementsAre(ElementsAre(2), ElementsAre(1)));
}

// A fish past the last point of its path is out of sight, and its bullets fly on as if it had gone.
TEST_F(FishGameTest, ALockedBulletDoesNotTurnTowardAFishThatHasLeftItsPath) {
    const Vec3 start = Place(1, HAIGUI, 300).ScreenPosition() + Vec3(0, 100, 0);
    // The last point is at x = 899, so this fish stands one step past the end. The shot starts 100
    // above fish 1 and so misses that one as well.
    const Fish& gone = Place(2, HAIGUI, 100 + kPoints);
    ASSERT_FALSE(gone.InScreen());
    Shoot(start, {1, 0, 0}, 2);
    for (int step = 0; step < 4; ++step) Frame();
    ASSERT_EQ(world->Bullets().size(), 1u);
    EXPECT_EQ(world->Bullets()[0].Dirction(), Vec2(1, 0));
    EXPECT_EQ(world->Bullets()[0].Data().lockFish, -1);
}

TEST_F(FishGameTest, FindsTheLargestFishAndTheOneUnderATouch) {
    const Vec3 at = Place(1, HAIGUI, 300, 10).ScreenPosition();
    // Same kind and level as fish 1, so the two tie for the largest, and fish 1 wins.
    Place(2, HAIGUI, 600, 10);
    EXPECT_EQ(world->GetMaxFishInScreen()->ID(), 1);
    EXPECT_EQ(world->GetFishAt(at, 10)->ID(), 1);

    // Created, but not yet placed by a step.
    world->AddFish(3, SHEWANG, 0, 99, 0, true);
    // Long enough to create the queued fish but too short for a step. It is then the largest of
    // all, yet not the largest on screen, and a touch at the origin must not find it.
    Frame(0.001);
    EXPECT_EQ(world->GetMaxFish()->ID(), 3);
    EXPECT_EQ(world->GetMaxFishInScreen()->ID(), 1);
    EXPECT_EQ(world->GetFishAt({0, 0, 0}, 10), nullptr);

    world->DriveOutFish(FishGame::Exit::Die);
    EXPECT_EQ(world->GetMaxFish(), nullptr);
    EXPECT_TRUE(world->IsSheKing()) << "until its death has played";
}

TEST_F(FishGameTest, EachSweeperReportsItsOwnReach) {
    Place(1, QIZHI, 200);
    Place(2, XIAOHUANGYU, 400);
    Place(3, XIAOHUANGYU, 420);
    Place(4, YUWANG1, 700);
    Place(5, SHAN, 800);
    // Reach is not distance alone: YUWANG1 at 700 takes 2 and 3, at 400 and 420, but not SHAN,
    // which is nearer at 800. SHAN takes all five, itself included. The five requests give four
    // reports.
    for (const int id : {1, 4, 5, 2, 99}) outcomes->OnCatchSweepFish({.fish_id = id});
    EXPECT_THAT(host.sweeps, ElementsAre(ElementsAre(1, 2), ElementsAre(2, 3), ElementsAre(1, 2, 3, 4, 5), IsEmpty()));
    EXPECT_TRUE(IsAlive(2)) << "until the result comes";
}

TEST_F(FishGameTest, CatchesOfAnEmptySeatKillButFlyNoCoins) {
    Owner listener;
    std::vector<int64_t> scores;
    int flights = 0;
    Place(1, SHEYAO, 200);
    Place(2, QIZHI, 400);
    Place(3, HAIGUI, 600);
    WorldEffects::Instance().OnTriggerEffect.Add(&listener, [&](const FishMoment& m) { scores.push_back(m.score); });
    WorldEffects::Instance().OnFlyGold.Add(&listener, [&] { ++flights; });

    // The score exceeds 32 bits and is multiplied by the room level: 3,000,000,000 * 10. With 3 of
    // 5 HP left the fish lives on, though the effect fires.
    outcomes->OnCacthFish({.FishID = 1, .FishScore = 3'000'000'000, .CurHP = 3, .TotalHP = 5});
    const CMD_S_CatchSweepFishResult_3DRP sweep{.fish_id = 2, .fish_score = 20, .catch_fish_id = {99, 3}};
    outcomes->OnCatchSweepFishResult(sweep);
    // The repeated result must not score again; the unknown fish 99 in it is passed over.
    outcomes->OnCatchSweepFishResult(sweep);

    EXPECT_TRUE(IsAlive(1)) << "it was only wounded";
    EXPECT_FALSE(IsAlive(2) || IsAlive(3));
    EXPECT_THAT(scores, ElementsAre(30'000'000'000, 200));
    EXPECT_EQ(flights, 0);
}

TEST_F(FishGameTest, ATorpedoKillsTheVulnerableFishNearItUnlessTheWorldIsReset) {
    const auto stock = [&] {
        // Fifteen fish from x = 150 to 850, one every 50, with a XUANGUI among them that the
        // torpedo must spare.
        for (int id = 0; id < 15; ++id) Place(id, XIAOHUANGYU, 150 + id * 50);
        Place(20, XUANGUI, 480);
    };
    const auto survivors = [&] {
        for (int step = 0; step < 14; ++step) Frame();
        return world->GetFishInScreen(XIAOHUANGYU).size();
    };
    // The strike comes some frames after the call, so the reset must also drop one that is still
    // pending. Without the reset, one to six of the fifteen die.
    outcomes->OnUseTorpedo({.wCnt = 2});
    world->ResetData();
    stock();
    EXPECT_EQ(survivors(), 15u);

    outcomes->OnUseTorpedo({.wCnt = 1});
    EXPECT_THAT(survivors(), testing::AllOf(testing::Lt(15u), testing::Ge(9u)));
    EXPECT_TRUE(IsAlive(20));
}

// A room joined while it runs shows what its status names, and no more.
TEST_F(FishGameTest, AStatusRestoresItsFishOrItsTide) {
    const auto restore = [&](std::vector<CMD_Fish> fish, uint32_t tideLeft, const RoomConfig& config) {
        world->ResetData();
        CMD_S_GameStatus status{.ScenceLeftTime = tideLeft};
        status.Fishs = std::move(fish);
        RestoreFish(status, config, *world);
        for (int frame = 0; frame < 4; ++frame) Frame();
        std::vector<int> shown;
        for (int id = 1; id <= 5; ++id) {
            if (world->GetFish(id, false)) shown.push_back(id);
        }
        return shown;
    };
    const CMD_Fish first{.FishKind = HAIGUI, .FishID = 1}, second{.FishKind = XIAOHUANGYU, .FishID = 2};
    const CMD_Fish snake{.FishKind = SHEWANG, .FishID = 3, .CurHP = 5, .TotalHP = 5};
    const CMD_Fish laterSnake{.FishKind = SHEWANG, .FishID = 4, .CurHP = 5, .TotalHP = 5};

    EXPECT_THAT(restore({first, second}, 0, {}), ElementsAre(1, 2));
    EXPECT_THAT(restore({first, snake, second, laterSnake}, 0, {}), ElementsAre(4)) << "the field is cleared for it";

    // A tide: the kinds come from the room's configuration, and the fish find their places by number.
    CMD_S_GameConfig record;
    record.vASP.emplace_back().mSceneFishPramAry.push_back({.FishType = static_cast<int>(HAIGUI), .Count = 2});
    const RoomConfig config(record);
    // With a Count of 2, number 1 has a place in the tide and number 2 has none.
    const CMD_Fish inTide{.FishKind = HAIGUI, .FishID = 5, .ScenceNum = 1}, beyond{.FishKind = HAIGUI, .ScenceNum = 2};
    EXPECT_THAT(restore({first, inTide}, 30, {}), IsEmpty()) << "a tide without its parameters";
    EXPECT_FALSE(world->IsFishTideSpecial());
    EXPECT_THAT(restore({beyond}, 30, config), IsEmpty());
    EXPECT_FALSE(world->IsFishTideSpecial()) << "no fish has a place in it";
    restore({first, inTide}, 30, config);
    EXPECT_TRUE(world->IsFishTideSpecial());
    EXPECT_FALSE(world->GetFish(1, false)) << "a fish outside the tide stays away";
}

}  // namespace
}  // namespace tidehall
