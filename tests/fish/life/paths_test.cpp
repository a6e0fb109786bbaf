/*
 * Checks the path table and the arithmetic of moving along a path. The first tests cover lookup by
 * id, copies, storage as JSON and tables with faults; one then compares the table loaded ahead
 * with a plain reading of it. The rest deal with pauses, both as a place computed from an age and
 * as steps taken one at a time, and with turning seconds into steps.
 */
#include "fish/life/sea_fixture.h"

namespace tidehall {
namespace {

using Paths = SeaTest;

TEST_F(Paths, AnIdBeyondTheTableFallsBackToAMainPath) {
    const PathGroup table({StraightPath(0, 5), StraightPath(1, 6), StraightPath(5, 7), StraightPath(1005, 8)});
    // Three ids lie below 1000, and a missing id is tried again as its remainder by 3. So 4 leads
    // to 1 and 1002 to 0, while 2 and 8 lead to 2, which isn't there either and gives no frames.
    const std::pair<int, int> kFramesOfId[] = {{1, 6}, {5, 7}, {1005, 8}, {4, 6}, {1002, 5}, {2, 0}, {8, 0}, {-1, 0}};
    for (const auto& [id, frames] : kFramesOfId) EXPECT_EQ(table.GetPathTotalFrames(id), frames) << id;
}

TEST_F(Paths, ACopySharesItsSourcesPointsAndSurvivesStorage) {
    SinglePath copy = StraightPath(1, 10);
    copy.copyid = 0;
    copy.factor = {.Offset = {10, 20, 3}, .FoldX = true, .FoldY = true, .FoldZ = true, .forward = {0, 1, 0}};
    copy.pathIdles = {{4, 20}};
    copy.pathAnimations = {{4, AAType::Random, "xiuxian_"}};
    copy.linePro = 0.25f;

    const PathGroup table = PathGroup::FromJson(Json::Parse(PathGroup::ToJson({StraightPath(0, 10), copy})));
    const SinglePath& loaded = *table.Get(1);
    EXPECT_EQ(loaded.PathPointList, table.Get(0)->PathPointList);
    // Ten points of the source and the copy's own pause of 20.
    EXPECT_EQ(loaded.TotalFrames(), 30);
    // The offset comes before the folds: (102, 320, 0) becomes (112, 340, 3), and then x is taken
    // from 960, y from 640 and z changes sign.
    EXPECT_EQ(loaded.GetPos(2), Vec3(960 - 112, 640 - 340, -3));
    EXPECT_EQ(loaded.GetPos(10), SinglePath::kInvalidPoint);
    EXPECT_EQ(loaded.GetPos(-1), SinglePath::kInvalidPoint);
    EXPECT_EQ(loaded.factor.forward, Vec3(0, 1, 0));
    EXPECT_EQ(loaded.linePro, 0.25f);
    // No duration was given, and that has to read back as no repeat.
    EXPECT_EQ(loaded.GetAnimation(4)->dur, PathAnimation::kNoRepeat);
    EXPECT_EQ(loaded.GetAnimation(4)->type, AAType::Random);
}

TEST_F(Paths, BadTablesAreLoggedAndGiveNoFrames) {
    errorsExpected = true;
    EXPECT_EQ(PathGroup::FromJson({}).GetPathTotalFrames(3), 0);
    // With no id below 1000 there is nothing to take a remainder by; the lookup has to give 0
    // instead of dividing by zero.
    EXPECT_EQ(PathGroup({StraightPath(1001, 5)}).GetPathTotalFrames(3), 0);

    const PathGroup table({{.id = 0, .PathName = "bare", .pathIdles = {{0, 9}}},
                           {.id = 1, .copyid = 2, .PathName = "hen"},
                           {.id = 2, .copyid = 1, .PathName = "egg"},
                           {.id = 3, .copyid = 77, .PathName = "orphan"},
                           StraightPath(4, 1)});
    // A pause without points adds no frames, two copies of each other and a copy of nothing find
    // no points, and a single point is no path. The last of these logs no error.
    for (int id = 0; id < 5; ++id) EXPECT_EQ(table.GetPathTotalFrames(id), 0) << id;
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre("PathConfig no paths", "PathConfig no CopyPathName:bare", "PathConfig no path:hen",
                                     "PathConfig no path:egg", "PathConfig no path:orphan"));
}

// The shipped table, read on a thread of its own ahead of its first use.
TEST_F(Paths, TheTableReadAheadIsTheOneReadOnFirstUse) {
    PathGroup::Preload();
    const PathGroup& early = PathGroup::Instance();
    const PathGroup plain = PathGroup::FromJson(LoadBuiltInTable(PathGroup::kPath));
    // An empty table would make the comparisons below pass without checking a path.
    ASSERT_GT(plain.MainPathCount(), 0);
    EXPECT_EQ(early.MainPathCount(), plain.MainPathCount());
    ASSERT_EQ(early.PathList().size(), plain.PathList().size());
    for (size_t i = 0; i < plain.PathList().size(); ++i) {
        const SinglePath &read = early.PathList()[i], &expected = plain.PathList()[i];
        EXPECT_EQ(read.id, expected.id);
        EXPECT_EQ(read.TotalFrames(), expected.TotalFrames()) << read.PathName;
        EXPECT_EQ(read.GetPos(1), expected.GetPos(1)) << read.PathName;
    }
}

TEST_F(Paths, TheStartPointAllowsForPauses) {
    SinglePath path = StraightPath(0, 100);
    path.pathIdles = {{10, 5}, {30, 8}};
    // Age 11 is the first step of the pause at 10, counted from 0, and 16 the first past it. Later
    // points lag by the pauses before them: 35 - 5 = 30 and 50 - 13 = 37.
    const std::pair<int, PathProgress> kCases[] = {{0, {0}},   {10, {10}}, {11, {10, 10, 0}}, {15, {10, 10, 4}},
                                                   {16, {11}}, {35, {30}}, {43, {30, 30, 7}}, {50, {37}}};
    for (const auto& [age, progress] : kCases) EXPECT_EQ(path.ProgressAt(age), progress) << age;
}

TEST_F(Paths, APauseHoldsOneStepLongerThanItsLength) {
    SinglePath path = StraightPath(0, 10);
    path.pathIdles = {{2, 3}};
    std::vector<int> points;
    for (PathProgress progress; points.size() < 8; points.push_back(progress.point)) path.Advance(progress);
    // Point 2 is there on arrival and for four more steps, though the pause is 3. ProgressAt
    // differs: it gives arrival plus exactly the length.
    EXPECT_THAT(points, testing::ElementsAre(1, 2, 2, 2, 2, 2, 3, 4));
}

TEST_F(Paths, TimesRoundToTheEvenStep) {
    // The products are 40.5 and 41.5; halves go to the even neighbour, so one goes down and the
    // other up.
    EXPECT_EQ(SecondsToSteps(1.0125f), 40);
    EXPECT_EQ(SecondsToSteps(1.0375f), 42);
    // The product is far beyond a 32-bit int and must not turn negative.
    EXPECT_GT(SecondsToSteps(4e9f), 0);
}

}  // namespace
}  // namespace tidehall
