/*
 * Takes single fish through their lives step by step: entering, swimming, resting, freezing,
 * dying, leaving and going back to the pool. SetUp installs three paths that the tests choose by
 * number, and the fixture's world records what a fish reports, such as hit circles, ended paths
 * and banners. Time moves only through Step, so positions can be stated exactly. The last tests
 * turn to the table from which a fish's model and path are picked.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "fish/life/sea_fixture.h"
#include "fish/session/fish/fish_info.h"
#include "fish/session/tables/const_config.h"
#include "fish/session/tables/fish_config.h"

namespace tidehall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A path has points 0 to 199, so age 200 is already past its end.
constexpr int kPoints = 200;

class FishLife : public SeaTest {
protected:
    void SetUp() override {
        // Two screen pixels to a logic pixel.
        Screen::Instance().Resize(1920, 1280);
        // Path 0 is plain. Path 1 is raised by 100 and faces up, and path 2 rests at point 2 and
        // attacks at point 100. The number of a path is also its place in the group.
        SinglePath sideways = StraightPath(1, kPoints), lively = StraightPath(2, kPoints);
        sideways.factor = {.Offset = {0, 100, 0}, .forward = {0, 1, 0}};
        lively.pathAnimations = {{2, AAType::Random, "xiuxian_"}, {100, AAType::Fixed, "Attack"}};
        PathGroup::Install(PathGroup({StraightPath(0, kPoints), sideways, lively}));
    }

    // Takes the place in logic pixels, of which the screen of SetUp has 960 by 640.
    static void ExpectAt(const Fish& fish, Vec2 logic) {
        EXPECT_NEAR(fish.ScreenPosition().x, logic.x * 2, 0.01);
        EXPECT_NEAR(fish.ScreenPosition().y, logic.y * 2, 0.01);
    }

    static std::string_view Clip(const Fish& fish) { return fish.Model().animator->CurrentClip(); }
};

TEST_F(FishLife, IsOutOfReachBeforeItsFirstStepAndAtThePathsEnd) {
    const auto fish = Spawn(FishType::HETUN, 0, 10);
    EXPECT_FALSE(fish->InScreen());
    EXPECT_THAT(fish->GetCollider(), IsEmpty());

    Step(*fish);
    // The fish starts at age 10 and the step takes it to point 11; a straight path runs at x = 100
    // + point, y = 320.
    ExpectAt(*fish, {111, 320});
    ASSERT_FALSE(world.circles.empty());
    const HitSphere sphere = fish->Model().collders[0];
    // Model sizes are meant for a screen 768 high, so they grow by 1280 / 768. The centre is added
    // to the fish's place, 111 * 2 = 222.
    EXPECT_NEAR(world.circles[0].radius, sphere.radius * 1280 / 768, 0.2);
    EXPECT_NEAR(world.circles[0].point.x, 222 + sphere.centre.x * 1280 / 768, 0.2);

    // Steps 12 to 200 take the fish just past point 199. It is out of reach at once, but only the
    // next step marks it for removal and reports its id, 7.
    Step(*fish, kPoints - 11);
    EXPECT_FALSE(fish->Remove());
    EXPECT_FALSE(fish->InScreen());
    EXPECT_THAT(world.circles, IsEmpty());
    Step(*fish);
    EXPECT_TRUE(fish->Remove());
    EXPECT_THAT(world.over, ElementsAre(7));
}

TEST_F(FishLife, TheSeatMirrorTurnsPlaceAndFacing) {
    world.mirror = {.x = true, .y = true};
    auto fish = Spawn(FishType::HETUN, 1);
    Step(*fish);
    // Point 1 of the raised path is (101, 420), and each side is taken from the full width or
    // height. Facing up, 90 degrees, turns into 270.
    ExpectAt(*fish, {960 - 101, 640 - 420});
    EXPECT_NEAR(fish->Model().GetNode().Angle(), 270, 0.1);

    // The pooled fish keeps nothing of its last life.
    const Handle<FishInfo> model = fish->Model();
    const Vec3 scale = model->GetNode().LocalScale();
    fish->SetState(FishState::Die);
    Step(*fish, 30);
    Fish::ReleaseFish(std::move(fish));
    fish = Spawn(FishType::HETUN, 0);
    Step(*fish);
    // Shows that the pool really gave back the same model; with a new one the checks after it
    // would prove nothing.
    EXPECT_EQ(&fish->Model(), model.Get());
    EXPECT_EQ(model->GetNode().LocalScale(), scale);
    EXPECT_EQ(Clip(*fish), "Swim");
    EXPECT_NEAR(model->GetNode().Angle(), 180, 0.1);
}

TEST_F(FishLife, AFrozenFishStandsStillAndCanBeHit) {
    const auto fish = Spawn(FishType::HETUN);
    Step(*fish, 5);
    fish->OnFrozenFish(true);
    Step(*fish, 20);
    // Twenty steps in the ice don't count: the fish stays at point 5 and afterwards goes on to 106
    // rather than catching up.
    ExpectAt(*fish, {105, 320});
    EXPECT_FALSE(world.circles.empty());
    fish->OnFrozenFish(false);
    Step(*fish);
    ExpectAt(*fish, {106, 320});
    fish->SetState(FishState::Leave);
    Step(*fish);
    // Leaving covers 12 logic pixels in the step, against one while swimming.
    ExpectAt(*fish, {118, 320});
}

TEST_F(FishLife, DeathEndsLocksAndHitsAtOnceAndTheFishAfterItsClip) {
    ConstConfig::Install(
        ConstConfig::FromJson(Json::Parse(R"({"string2Float": [{"key": "FishHitPro", "value": 1}]})")));
    const auto fish = Spawn(FishType::SHAYU);
    Owner stays, leaves;
    int told = 0;
    // One player locks on twice and the other lets go again, so a single call is expected in the
    // end.
    for (Owner* player : {&stays, &stays, &leaves}) fish->AddLockPlayer(player, [&] { ++told; });
    fish->RemoveLockPlayer(&leaves);

    fish->SetState(FishState::Die);
    // A thaw and a hit after death must neither bring the fish back nor call the lock's callback
    // again.
    fish->OnFrozenFish(false);
    fish->OnHit();
    // No step has been taken yet: the lock ends within SetState itself.
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(fish->IgnoreCollide());
    // The death clip is still running after 40 steps and has ended after 50. A death isn't the end
    // of a path, so nothing is reported as over.
    Step(*fish, 40);
    EXPECT_FALSE(fish->Remove());
    EXPECT_THAT(world.circles, IsEmpty());
    Step(*fish, 10);
    EXPECT_TRUE(fish->Remove());
    EXPECT_THAT(world.over, IsEmpty());
}

TEST_F(FishLife, ARestIsNotBrokenByHitsAndClipEventsReachTheWorld) {
    ConstConfig::Install(
        ConstConfig::FromJson(Json::Parse(R"({"string2Float": [{"key": "FishHitPro", "value": 1}]})")));
    const auto fish = Spawn(FishType::SHEWANG, 2);
    Step(*fish, 2);
    fish->OnHit();
    // The rest began at point 2. With the same table the hit at point 92 does change the clip, so
    // here it's the rest that holds it off.
    EXPECT_TRUE(Clip(*fish).starts_with("xiuxian_"));
    Step(*fish, 90);
    fish->OnHit();
    EXPECT_EQ(Clip(*fish), "Beattack");
    // These steps pass point 100, where the Attack clip starts, and the banner must have reached
    // the world by then.
    Step(*fish, 60);
    EXPECT_THAT(world.banners, ElementsAre("shuiping"));
    fish->Model().actionCall("fengyin");
    EXPECT_EQ(world.seals, 1);
}

TEST_F(FishLife, ATideSweepsAFishWhollyOffEvenAWideScreen) {
    Screen::Instance().Resize(2520, 1080);
    const auto fish = Spawn(FishType::JINLONG);
    Step(*fish);
    fish->SetState(FishState::FishTide);
    Step(*fish);
    // From the first step of the sweep the fish can't be hit, though it may still be in view.
    EXPECT_THAT(world.circles, IsEmpty());
    Step(*fish, 100);
    EXPECT_THAT(world.over, ElementsAre(7));
    // The centre alone leaving the screen isn't enough: the place is well left of 0, so the body
    // is out too. The path would have lasted longer than these steps.
    EXPECT_LT(fish->ScreenPosition().x, -400);
}

TEST_F(FishLife, ASnakeKingShowsItsBloodAndSwimsOnThroughATide) {
    world.bar = Make(R"(<ProgressBar num=""><Image name="fill"/></ProgressBar>)")->GetComponent<ProgressBar>();
    FishStruct record = Data2FishStruct(7, FishType::SHEWANG, 0, 1, 0, true);
    record.hp = 15;
    record.totalHp = 30;
    auto king = Fish::CreatFish(record, world);
    EXPECT_EQ(world.snakes, 1);
    EXPECT_FLOAT_EQ(world.bar->Progress(), 0.5f);
    king->SetBlood(12, 30);
    // A total of 0 can't be divided by, so the call is ignored and the bar stays at 12 / 30 = 0.4.
    king->SetBlood(12, 0);
    EXPECT_FLOAT_EQ(world.bar->Progress(), 0.4f);
    king->SetBlood(0, 30);
    EXPECT_FALSE(world.bar->IsActive());

    const LogCapture log;
    king->SetState(FishState::FishTide);
    // The snake king has no such state. The request is logged and it swims on, to the end of its
    // path.
    EXPECT_EQ(king->State(), FishState::Swim);
    EXPECT_TRUE(log.Contains("StateMachine no state:fishTide"));
    Step(*king, kPoints + 1);
    Fish::ReleaseFish(std::move(king));
    // The bar goes back under a name made with the fish's id.
    EXPECT_THAT(world.releasedBars, ElementsAre("blood_7"));
}

TEST_F(FishLife, TheTablePicksByTheFishIdAndFallsBackToItsFirstKind) {
    FishConfig::Install(FishConfig({{FishType::HETUN, "", "hetun"},
                                    {FishType::SHAYU, "", "shayu", {1, 2}},
                                    {FishType::SHAYU, "", "other", {1, 2}}}));
    std::set<std::string> models;
    for (int id = 1; id < 20; ++id) {
        const FishStruct fish = Data2FishStruct(id, FishType::SHAYU, 0, 1, 0, false);
        const FishStruct again = Data2FishStruct(id, FishType::SHAYU, 0, 1, 0, true);
        // The same id has to give the same model each time. Only the last argument differs: true
        // keeps the path passed in, 0, while false picks one from the row, 1 or 2.
        EXPECT_EQ(again.modelName, fish.modelName);
        EXPECT_NE(fish.pathId, 0);
        EXPECT_EQ(again.pathId, 0);
        models.insert(fish.modelName);
    }
    // Nineteen ids must be enough to reach both rows of the kind.
    EXPECT_EQ(models.size(), 2u);
    EXPECT_EQ(Data2FishStruct(1, FishType{999}, 0, 1, 0, false).modelName, "hetun");
    // The age has to be below the path's 200 frames: 199 still gets a fish, 200 doesn't.
    EXPECT_TRUE(Data2FishStruct(1, FishType::HETUN, 0, 1, kPoints - 1, false).CanSpawn());
    EXPECT_FALSE(Data2FishStruct(1, FishType::HETUN, 0, 1, kPoints, false).CanSpawn());
}

TEST_F(FishLife, NothingIsMadeWithoutAModelOrAPath) {
    errorsExpected = true;
    // A path that can't be found gives no fish and logs nothing; the two errors below come from
    // the unknown model and the empty table.
    EXPECT_FALSE(Spawn(FishType::HETUN, -4));
    FishConfig::Install(FishConfig({{FishType::HETUN, "", "ghost"}}));
    EXPECT_FALSE(Spawn(FishType::HETUN));
    FishConfig::Install(FishConfig({}));
    EXPECT_FALSE(Data2FishStruct(1, FishType::HETUN, 0, 1, 0, false).CanSpawn());
    EXPECT_THAT(log.Errors(), ElementsAre("no fish:ghost", "FishConfig no fish"));
}

}  // namespace
}  // namespace tidehall
