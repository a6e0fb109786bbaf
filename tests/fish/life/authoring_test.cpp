/*
 * Follows the authored scene from markup to exported tables and on to the preview that swims it.
 * Store and Export build small scenes and return what the path and table steps make of them, good
 * or faulty, while the PathBaker tests check the curve underneath without a scene. The preview
 * tests load the shipped authoring scene instead; there the tables are stored first, then the fish
 * are set up and added, and time is passed before they are counted.
 */
#include "fish/life/sea_fixture.h"
#include "fish/session/authoring/authoring_scene.h"
#include "fish/session/authoring/create_path.h"
#include "fish/session/authoring/fish_tide_info.h"
#include "fish/session/authoring/store_path.h"
#include "fish/session/fish/fish_info.h"
#include "fish/session/preview/game_simulation.h"
#include "fish/session/scene/scene_const.h"
#include "fish/session/tables/gun_config.h"
#include "fish/session/tides/fish_tide_config.h"
#include "fish/session/views/world_effects.h"

namespace tidehall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class Authoring : public SeaTest {
protected:
    std::vector<SinglePath> Store(const std::string& paths) {
        return Make("<StorePath>" + paths + "</StorePath>")->GetComponent<StorePath>()->Do();
    }

    // Builds a scene that exports without errors as long as the tides and the net are good, so a
    // test breaks just the part it passes in. The id 9, the fish without paths and the inactive
    // fish are there to show up, or not, in the results.
    std::vector<ExportedFile> Export(const std::string& tides, const std::string& net = "Wang2") {
        return ExportFishTables(*Make(R"(
            <StorePath script="StoreSeverCfg" sp="." sf="StoreFishConfig">
              <FishPath name="a" id="9" steps="200" through="0 0; 9 9"/>
              <FishPath name="b" steps="300" through="0 0; 9 9"/>
              <StoreFishConfig>
                <Include template="Games/Fish3D/Fish/dayanjinyu" paths="a b"/>
                <Include template="Games/Fish3D/Fish/hetun"/>
                <Include template="Games/Fish3D/Fish/haigui" active="false"/>
              </StoreFishConfig>
              <StoreGunCfg>
                <GunInfo id="7" gun="Pao0" bullet="ZiDan1" paokou="Kou3" baozha="hit" gunAudio="shot" net=")" +
                                      net + R"("/>
              </StoreGunCfg>
              <ProductFishTide>)" + tides +
                                      "</ProductFishTide></StorePath>"));
    }
};

TEST(PathBaker, SpreadsStepsOverSegmentsAndThenOverTheirSubPoints) {
    // Steps are shared evenly between main points first, then within a segment by its sub-points,
    // marked s. For MsMM, 100 steps give 50 to each of two segments, and the first is halved to
    // 25. The ends count as main points even when marked s. Division drops the rest: 10 over four
    // segments is 2 each, ending at 8. A single point gives no keys.
    const struct {
        std::string_view points;
        int frames;
        std::vector<int> keys;
    } kCases[] = {{"MMMMM", 100, {0, 25, 50, 75, 100}},
                  {"MsMM", 100, {0, 25, 50, 100}},
                  {"sMss", 100, {0, 50, 75, 100}},
                  {"MMMMM", 10, {0, 2, 4, 6, 8}},
                  {"M", 10, {}}};
    for (const auto& [points, frames, keys] : kCases) {
        std::vector<PathBaker::KeyPoint> controls;
        // The points lie on a curve and differ from each other, so a key that lands on a wrong
        // point is noticed below.
        for (int i = 0; const char kind : points) controls.push_back({{10 * i, i * i, 0}, kind == 's'}), ++i;
        const PathBaker::BakedPath baked = PathBaker::Bake(controls, frames);
        ASSERT_EQ(baked.keys, keys) << points;
        for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(baked.points[keys[i]], controls[i].position) << points;
    }
}

TEST(PathBaker, AClosedPathJoinsSmoothly) {
    const PathBaker::KeyPoint kDiamond[] = {{{0, -9, 0}}, {{9, 0, 0}}, {{0, 9, 0}}, {{-9, 0, 0}}, {{0, -9, 0}}};
    // The first and last control are the same place. The direction of the first step is compared
    // with that of the last; 0.99 allows a bend of about eight degrees.
    const std::vector<Vec3> points = PathBaker::Bake(kDiamond, 400).points;
    EXPECT_GT(glm::dot(Normalized(points[1] - points[0]), Normalized(points[400] - points[399])), 0.99f);
}

TEST_F(Authoring, NumbersPathsAndPlacesTheirActions) {
    const std::vector<SinglePath> rows = Store(R"(
        <FishPath id="1200" steps="4" through="0 0; 1 1"/>
        <FishPath active="false"/>
        <CreatePath name="early" copyObj="source"/>
        <CreatePath name="source" id="55" copyObj="" pointCount="100">
          <Node/>
          <ActionIdle frame="20" pos="50 0">
            <PathOffsetPoint script="ActionIdle ActionAnimation" offset="-10" frame="4" anim="Attack"/>
            <PathOffsetPoint script="ActionAnimation" offset="51" anim="beyond"/>
          </ActionIdle>
          <Node pos="100 0"/>
        </CreatePath>
        <CreatePath name="copy" copyObj="source">
          <factor fold="y"/><Node/><ActionAnimation anim="own" dur="2"/><ActionIdle frame="6"/>
        </CreatePath>)");
    ASSERT_EQ(rows.size(), 4u);
    // The inactive path gets no row. Id 1200 is kept, but 55 is replaced: the other paths are
    // numbered from 0 in order, which makes source number 1. The copy refers to it by that new
    // number.
    EXPECT_THAT((std::array{rows[0].id, rows[1].id, rows[2].id, rows[3].id, rows[3].copyid}),
                ElementsAre(1200, 0, 1, 2, 1));
    // Points 0 to 100 make 101 frames, and the two pauses add 20 and 4.
    EXPECT_EQ(rows[2].TotalFrames(), 125);
    // The main pause sits halfway, at point 50, and its offset of -10 puts the short one at 40.
    // Age 46 is past those 4 frames, so the fish is at 42.
    EXPECT_EQ(rows[2].ProgressAt(46).point, 42);
    // The offset of 51 would land on point 101, one past the last, so that animation is dropped.
    ASSERT_EQ(rows[2].pathAnimations.size(), 1u);
    EXPECT_EQ(rows[2].GetAnimation(40)->dur, PathAnimation::kNoRepeat);
    // Folding y turns 0 into 640 - 0. The copy has the source's points but not its pauses: 101
    // frames plus its own 6.
    EXPECT_EQ(rows[3].GetPos(50), Vec3(50, 640, 0));
    EXPECT_EQ(rows[3].TotalFrames(), 107);
    // The factor isn't counted as a point, so the animation is the second of three and falls on
    // the source's point 50.
    EXPECT_EQ(rows[3].GetAnimation(50)->dur, 2);
    // A copy takes its duration from its source, whether it is stored before or after it.
    for (const char* name : {"source", "early", "copy"}) {
        // At 40 steps a second, 100 steps and 24 of pause last 124 / 40 = 3.1 seconds. The copy's
        // own pause of 6 doesn't count here.
        EXPECT_FLOAT_EQ(Root().Search<CreatePath>(name)->time, 3.1f) << name;
    }
}

TEST_F(Authoring, FaultyPathsAreLoggedAndGetNoPoints) {
    errorsExpected = true;
    const std::vector<SinglePath> rows = Store(R"(
        <FishPath name="dot" id="1001" steps="9" through="1 1"/>
        <CreatePath name="hen" copyObj="egg"/>
        <CreatePath name="egg" id="1001" copyObj="hen"/>)");
    // A faulty path still gets its row, only without points, so the rows after it keep their
    // places.
    for (const SinglePath& row : rows) EXPECT_EQ(row.Count(), 0);
    // Both paths of the circle are named, each once, and the shared id is reported after the
    // faults of the single paths.
    EXPECT_THAT(log.Errors(), ElementsAre("path Point less 2:dot", "path copies itself:hen", "path copies itself:egg",
                                          "Path Have Id:1001|name:egg,dot"));
}

TEST_F(Authoring, ExportsTheTablesAndTheServersFile) {
    const std::vector<ExportedFile> files = Export(R"(
        <FishTideInfo kind="2" delayEnd="4">
          <FishTideItem fishKind="hetun" path="a"/> <FishTideItem fishKind="" path="b" delay="2" dur="0.5"/>
        </FishTideInfo>)");
    ASSERT_EQ(files.size(), 5u);
    EXPECT_THAT(GunConfig::FromJson(Json::Parse(files[4].text)).items,
                ElementsAre(testing::FieldsAre(7, "Pao0", "ZiDan1", "Wang2", "Kou3", "hit", "shot")));
    const FishTideConfig tides = FishTideConfig::FromJson(Json::Parse(files[2].text));
    // Kind 2 counts from zero and so is the third scene kind. An empty fishKind is exported as
    // FISHCOUNT, and the last two fields are the delay and the duration, 0 when not given.
    EXPECT_THAT(tides.Get(SceneKind::SCENE_KIND_3)->items,
                ElementsAre(testing::FieldsAre(0, FishType::HETUN, 0, 0, 0),
                            testing::FieldsAre(1, FishType::FISHCOUNT, 1, 2, 0.5f)));
    // Compared character by character, so indentation, the order of elements and the short form of
    // an empty list all matter. Path 9 has become 0, and 200 and 300 steps at 40 a second are 5
    // and 7.5. The inactive fish is left out, while the one without paths stays.
    EXPECT_EQ(files[3].text, R"(<?xml version="1.0" encoding="utf-16"?>
<GameCFG xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <paths>
    <PathItem>
      <id>0</id>
      <time>5</time>
    </PathItem>
    <PathItem>
      <id>1</id>
      <time>7.5</time>
    </PathItem>
  </paths>
  <fishs>
    <FishItem>
      <kind>3</kind>
      <paths>
        <int>0</int>
        <int>1</int>
      </paths>
    </FishItem>
    <FishItem>
      <kind>6</kind>
      <paths />
    </FishItem>
  </fishs>
</GameCFG>
)");
}

TEST_F(Authoring, AFaultyTideStopsTheExport) {
    errorsExpected = true;
    const std::pair<const char*, const char*> kCases[] = {
        {"", "没有鱼潮设置"},
        {R"(<FishTideInfo name="bare"/>)", "FishTideInfo No Item:bare"},
        {R"(<FishTideInfo name="lost"><FishTideItem fishKind="" path=""/></FishTideInfo>)",
         "FishTideInfo:lostItem no path"}};
    for (const auto& [tides, error] : kCases) {
        EXPECT_TRUE(Export(tides).empty());
        // The log still holds the errors of earlier cases, so it's searched rather than compared
        // whole.
        EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr(error)));
    }
    // Hides the fixture's log from here on, so that the last error can be compared alone. The tide
    // is good this time and the net is what stops the export.
    const LogCapture log;
    EXPECT_TRUE(Export(R"(<FishTideInfo><FishTideItem fishKind="" path="a"/></FishTideInfo>)", "Wang9").empty());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Bullet/Wang9")));
}

TEST_F(Authoring, ThePreviewRunsSinglesSchoolsAndATideOfTheShippedScene) {
    const Handle<Node> scene = Templates::Instance().Load(kAuthoringScene);
    ASSERT_TRUE(GameSimulation::StroeCfg(*scene));
    const auto preview = Make("<GameSimulation/>")->GetComponent<GameSimulation>();
    // Counts active children only, so a fish that is kept under the parent but switched off isn't
    // taken for a swimming one.
    const auto swimming = [] {
        return std::ranges::count_if(SceneConst::Instance().FishParent->Children(), &Node::IsActiveSelf);
    };
    const auto model = scene->GetComponentInChildren<FishInfo>();
    const auto path = scene->GetComponentInChildren<CreatePath>();
    // A single fish, a school of four and a line with a count of zero, which must add nothing:
    // five in all.
    preview->CreatItems = {{model, path, 1}, {model, path, 4}, {model, path, 0}};
    preview->AddFish();
    Pass(3);
    EXPECT_EQ(swimming(), 5);
    preview->Clear();
    EXPECT_EQ(swimming(), 0);

    preview->fti = scene->GetComponentInChildren<FishTideInfo>();
    // Fills the preview's lines from the tide in fti, so fti has to be set before it.
    preview->SetFishWithFishTide();
    preview->AddFishTide();
    Pass(10);
    EXPECT_GT(swimming(), 20);
}

TEST_F(Authoring, ThePreviewGivesEveryStreamOfATideFiftyFish) {
    const Handle<Node> scene = Templates::Instance().Load(kAuthoringScene);
    ASSERT_TRUE(GameSimulation::StroeCfg(*scene));
    const auto preview = Make("<GameSimulation/>")->GetComponent<GameSimulation>();
    // Its throne is laid out for the one boss of the tide, and its other streams for fewer than 50.
    preview->fti = scene->Search<FishTideInfo>("Whirlpool");
    const std::vector<FishTideItem*> streams = preview->fti->Items();
    ASSERT_EQ(streams.size(), 5u);
    // Makes sure the scene still has a stream of one, or the count of 50 expected below would
    // prove less.
    ASSERT_EQ(streams[4]->count, 1);

    preview->SetFishWithFishTide();
    ASSERT_EQ(preview->CreatItems.size(), streams.size());
    for (size_t i = 0; i < streams.size(); ++i) {
        const CreatItemGS& line = preview->CreatItems[i];
        EXPECT_EQ(line.f, streams[i]->fishKind) << i;
        EXPECT_EQ(line.p, streams[i]->path) << i;
        EXPECT_EQ(line.count, 50) << i;
    }

    Owner listener;
    std::map<FishType, int> came;
    // Other moments of a fish's life come through the same event, so only the arrivals are
    // counted.
    WorldEffects::Instance().OnTriggerEffect.Add(&listener, [&](const FishMoment& moment) {
        if (moment.state == EffectState::Coming) ++came[moment.fish.Type()];
    });
    // Two streams of small yellow fish, two of puffers, and the throne, which takes any kind.
    const auto kFiftyAStream = testing::UnorderedElementsAre(Pair(FishType::XIAOHUANGYU, 100),
                                                             Pair(FishType::HETUN, 100), Pair(testing::_, 50));
    preview->AddFish();
    Pass(30);
    // The match allows exactly three kinds. The throne's fish must therefore be of a kind of its
    // own, or its 50 would be added to one of the hundreds.
    EXPECT_THAT(came, kFiftyAStream);
    preview->Clear();
    // The arrivals start again from zero, so the second way of adding the tide has to bring the
    // full numbers by itself.
    came.clear();
    preview->AddFishTide();
    Pass(40);
    EXPECT_THAT(came, kFiftyAStream);
}

}  // namespace
}  // namespace tidehall
