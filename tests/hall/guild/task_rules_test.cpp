/*
 * Checks the rules of the task windows and the new-player guide: how texts are filled, where
 * reward boxes stand, what they hold and which guide steps remain open. Apart from one table load
 * with its log captured, these are functions fed with literal rows.
 */
#include "hall/guild/tasks/task_rules.h"

#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "engine/assets/json.h"
#include "hall/guild/tutorial/guide_config.h"

namespace tidehall {
namespace {

TEST(TaskRules, EachWindowFillsATextItsOwnWay) {
    // The daily text fills %d and %s and leaves a stray percent sign alone. The new-task text
    // replaces the first percent sign and the character after it with the count, whatever that
    // character is, and leaves later ones as they are.
    const struct {
        const char *format, *daily, *newTask;
    } cases[] = {
        {"捕获%d条%s", "捕获10条鲨鱼", "捕获10条%s"}, {"%d/%d", "10/10", "10/%d"},  {"捕获%s", "捕获鲨鱼", "捕获10"},
        {"捕获%条鱼", "捕获%条鱼", "捕获10鱼"},       {"进度%", "进度%", "进度10"}, {"签到", "签到", "签到"},
    };
    for (const auto& [format, daily, newTask] : cases) {
        const QuestDataItem quest{.format_desc_ = format, .desc_param_ = "鲨鱼", .cond_count_ = 10};
        EXPECT_EQ(DailyQuestText(quest), daily);
        EXPECT_EQ(NewTaskText(quest), newTask);
    }
}

TEST(TaskRules, TheCountdownDropsTheMinutesInTheLastOne) {
    EXPECT_EQ(CountdownText(297), "04:57");
    // From 60 seconds on the text is minutes and seconds; below that it is bare seconds without
    // padding.
    EXPECT_EQ(CountdownText(60), "01:00");
    EXPECT_EQ(CountdownText(59), "59");
    EXPECT_EQ(CountdownText(0), "0");
}

TEST(TaskRules, BoxesStandByTheirPointsAndHoldTwoItems) {
    // 80 of 125 points is 0.64 of the bar, or 320 on a width of 500. A total of 0 puts the box at
    // the start instead of dividing by zero.
    EXPECT_FLOAT_EQ(500 * BoxPlace(80, 125), 320);
    EXPECT_FLOAT_EQ(BoxPlace(20, 0), 0);
    EXPECT_EQ(BoxGoods({{"bonuses", 5}, {"lockprop", 2}, {"gold", 1}}),
              (std::vector<GoodsData>{{GoodsType::HuaFei, 5}, {GoodsType::None, 2}}));
}

TEST(TaskRules, ARewardRowWhoseIdIsTakenIsReportedByName) {
    // Has to exist before the table is loaded, or the error would not be captured.
    const LogCapture log;
    std::string fault;
    QuestAwardData table;
    table.ToConfig(
        ConfigTool(Json::Parse(R"([{"id_": 7, "items_": [{"name_": "gold", "cnt_": 5}]}, {"id_": 7}])"), fault));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"QuestAwardDataItem contain"});
}

TEST(GuideSteps, OnlyWhatIsNotDoneAndAppliesIsOpen) {
    // Step n looks at character n - 1 of the progress text, and a 1 there means done. Step 4 has
    // an unknown kind, and steps 0 and 21 are out of range, so these three stay closed.
    const GuideDataItem rows[] = {
        {GuideStep(3), GuideKind::RoomHint, ""}, {GuideStep(1), GuideKind::HallHint, ""},
        {GuideStep(2), GuideKind::TaskStep, ""}, {GuideStep(4), GuideKind(9), ""},
        {GuideStep(0), GuideKind::RoomHint, ""}, {GuideStep(21), GuideKind::RoomHint, ""},
    };
    const auto open = [&](std::u16string_view progress, bool hasNewTasks) {
        std::vector<int> ids;
        for (const auto& row : OpenGuideSteps(rows, progress, hasNewTasks)) ids.push_back(static_cast<int>(row.id_));
        return ids;
    };
    // Open steps keep the order of the rows, not of their ids, and task steps drop out when there
    // are no new tasks.
    EXPECT_EQ(open(u"0000", true), (std::vector{3, 1, 2}));
    EXPECT_EQ(open(u"0000", false), (std::vector{3, 1}));
    EXPECT_EQ(open(u"1210", true), (std::vector{2}));
}

}  // namespace
}  // namespace tidehall
