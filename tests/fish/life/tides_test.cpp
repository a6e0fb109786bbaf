/*
 * Plays whole tides frame by frame and compares the fish they hand to the recording world. A small
 * tide sends one school along one path, as a line or as a cluster; a special tide deals ids and
 * kinds out to the streams of its scene's row. Those streams must be installed before the tide is
 * built, as its constructor already looks them up. Path frames count 40 to the second, which turns
 * times into start frames.
 */
#include "fish/life/sea_fixture.h"
#include "fish/session/scene/fish_scene_control.h"
#include "fish/session/scene/scene_const.h"
#include "fish/session/tables/const_config.h"
#include "fish/session/tides/fish_tide_small.h"
#include "fish/session/tides/fish_tide_special.h"
#include "framework/audio/audio_mgr.h"
#include "net/protocol/records/fish_scene.h"

namespace tidehall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum FishType;

constexpr int kLinePath = 0, kClusterPath = 1;
constexpr SceneKind kScene = SceneKind::SCENE_KIND_1;

class Tides : public SeaTest {
protected:
    void SetUp() override {
        // linePro 1 makes a school on this path a line and 0 makes it a cluster, so neither test
        // depends on chance.
        SinglePath line = StraightPath(kLinePath, 500), cluster = StraightPath(kClusterPath, 500);
        line.linePro = 1;
        cluster.linePro = 0;
        PathGroup::Install(PathGroup({line, cluster}));
        Pass();
    }

    static void UseStreams(std::vector<FishTideItemCFG> items) {
        FishTideConfig::Install(FishTideConfig({{kScene, std::move(items), 3}}));
    }

    static std::vector<CMD_S_FishTrace_3DRP> School(int path) {
        std::vector<CMD_S_FishTrace_3DRP> spawns(5);
        for (int id = 10; CMD_S_FishTrace_3DRP & spawn : spawns) {
            spawn.path_id = path;
            spawn.fish_id = id++;
        }
        return spawns;
    }

    void Play(FishTide& tide, double seconds) {
        // The small tolerance keeps rounding in the sum from adding a frame: the cluster test
        // needs exactly five from 5 * kFrame.
        for (double passed = 0; passed < seconds - 1e-6; passed += kFrame) {
            Pass();
            tide.OnUpdate();
        }
    }

    std::vector<int> Added(int FishStruct::*field) const {
        std::vector<int> values;
        for (const FishStruct& fish : world.added) values.push_back(fish.*field);
        return values;
    }
};

TEST_F(Tides, ALineEntersEveryHalfSecondWithOneStartFrame) {
    FishTideSmall tide(School(kLinePath), 2, world);
    // Releases fall at 0, 0.5 and 1 s, which makes three fish by 1.2 s; the last two, at 1.5 and 2
    // s, come within the next second. The start of 2 s puts each at frame 2 * 40 = 80.
    Play(tide, 1.2);
    EXPECT_THAT(Added(&FishStruct::id), ElementsAre(10, 11, 12));
    Play(tide, 1);
    EXPECT_TRUE(tide.Remove());
    EXPECT_THAT(Added(&FishStruct::curframe), ElementsAre(80, 80, 80, 80, 80));
    for (const FishStruct& fish : world.added) EXPECT_FALSE(fish.pathFactor);
}

TEST_F(Tides, AClusterScattersItsFollowersAlikeOnEveryClient) {
    // Two tides from one school stand for two clients: indices 0 to 4 are the first's fish, 5 to 9
    // the second's. The leader has no offset, and i % 4 + 1 compares each follower with the next,
    // and 4 with 1.
    for (int client = 0; client < 2; ++client) {
        FishTideSmall tide(School(kClusterPath), 0, world);
        Play(tide, 5 * kFrame);
        EXPECT_FALSE(tide.Remove());
        Play(tide, kFrame);
        EXPECT_TRUE(tide.Remove());
    }
    ASSERT_EQ(world.added.size(), 10u);
    EXPECT_FALSE(world.added[0].pathFactor);
    const auto offset = [&](int i) { return world.added[i].pathFactor.value().Offset; };
    for (int i = 1; i < 5; ++i) {
        EXPECT_LE(glm::length(offset(i)), ConstConfig::String2Float("FishTideDis", 0));
        EXPECT_NE(offset(i), offset(i % 4 + 1));
        EXPECT_EQ(offset(i), offset(i + 5));
    }
}

TEST_F(Tides, DealsEachKindRoundItsOwnStreams) {
    // HETUN owns streams 0 and 2, so fish 1, 3 and 4 go to paths 100, 102 and 100 again; SHAYU and
    // HAIGUI share the FISHCOUNT stream. Fish are added stream by stream, hence 1, 4, then 2, 5,
    // then 3.
    UseStreams({{0, HETUN, 100}, {1, FISHCOUNT, 101}, {2, HETUN, 102}});
    FishTideSpecial tide(std::array{1, 2, 3, 4, 5}, std::array{HETUN, SHAYU, HETUN, HETUN, HAIGUI}, kScene, world, 0);
    Play(tide, kFrame);
    EXPECT_THAT(Added(&FishStruct::id), ElementsAre(1, 4, 2, 5, 3));
    EXPECT_THAT(Added(&FishStruct::pathId), ElementsAre(100, 100, 101, 101, 102));
}

TEST_F(Tides, ALateJoinerGetsTheLivingFishAtTheirAges) {
    // The stream starts at 2 s with a fish every 0.5 s. At 3.2 s fish 1 is 1.2 s old, frame 48,
    // and fish 3 is 0.2 s old, frame 8. The id 0 between them adds no fish but keeps its turn at
    // 2.5 s, and fish 4 follows at 3.5 s.
    UseStreams({{0, HETUN, kLinePath, 2, 0.5f}});
    // An unknown scene plays the first, and a kind without streams takes those of the first kind.
    FishTideSpecial tide(std::array{1, 0, 3, 4}, std::vector(4, SHAYU), SceneKind::SCENE_KIND_4, world, 3.2f);
    EXPECT_TRUE(log.Contains("NO FishTideCFG:SCENE_KIND_4"));
    EXPECT_TRUE(log.Contains("SCENE_KIND_1NO FishTideItemCFG:SHAYU"));
    EXPECT_EQ(SceneKindName(SceneKind{77}), "77");
    tide.OnUpdate();
    EXPECT_THAT(Added(&FishStruct::id), ElementsAre(1, 3));
    EXPECT_THAT(Added(&FishStruct::curframe), ElementsAre(48, 8));
    Play(tide, 0.35);
    EXPECT_THAT(Added(&FishStruct::id), ElementsAre(1, 3, 4));
}

TEST_F(Tides, ASwitchBringsANewFloorABannerAndMusicUntilItHasLingered) {
    UseStreams({{0, HETUN, kLinePath, 1}});
    CMD_S_SwitchScene message;
    message.fish_id = {1};
    message.fish_kind = {HETUN};
    FishSceneControl& floors = SceneConst::Instance().SceneControl();
    // The tide draws the same number, and as that floor is already on show it takes the next one:
    // 2 would give 3, and 5 wraps round to 1.
    const int drawn = SceneConst::RangeInt(1, 1, 5);
    floors.ChangeBg(drawn, FishSceneControl::SceneBgType::First);
    Pass();

    FishTideSpecial tide(message, 0, world);
    // The one fish enters at 1 s and the tide lingers 3 s more, so it ends at 4 s: not yet at 3.9,
    // but by 4.2.
    Play(tide, 3.9);
    EXPECT_EQ(floors.CurrId(), drawn % 5 + 1);
    EXPECT_THAT(world.banners, ElementsAre("yuchaolaixi 1"));
    EXPECT_THAT(AudioMgr::CurrBackMusic(), testing::StartsWith("Game/FishTide"));
    EXPECT_FALSE(tide.Remove());
    Play(tide, 0.3);
    EXPECT_TRUE(tide.Remove());
    EXPECT_THAT(AudioMgr::CurrBackMusic(), IsEmpty());
    EXPECT_EQ(TideBackground(5, 5), 1);
    EXPECT_EQ(TideBackground(2, 5), 2);
}

TEST_F(Tides, BadScenesAreLeftOutAndAnEmptyTableReleasesNothing) {
    errorsExpected = true;
    const FishTideConfig twice({{kScene, {}, 1}, {kScene, {}, 2}});
    EXPECT_EQ(twice.Get(kScene)->delayEnd, 1);
    UseStreams({{5, HETUN, kLinePath}});
    EXPECT_EQ(log.Errors().size(), 3u);

    // With no stream to release from, the tide ends at once instead of lingering.
    FishTideSpecial tide(std::array{1}, std::array{HETUN}, kScene, world, 0);
    FishTideSmall nobody({}, 0, world);
    Play(tide, 0.1);
    Play(nobody, kFrame);
    EXPECT_TRUE(tide.Remove() && nobody.Remove());
    EXPECT_THAT(world.added, IsEmpty());
}

}  // namespace
}  // namespace tidehall
