/*
 * Covers what a player earns by playing: daily quests with their activity boxes, the new player's
 * task bar, and the timed contest at a fish table. Most tests report deeds to the practice server
 * or catch fish, claim through the client's own windows, and then compare popup, balance and
 * ledger. The bar and the contest share PanelMasks with the online reward: while either is out the
 * reward is covered, so several tests end by checking that the mask is clear again.
 */
#include "app/account/hall_request.h"
#include "engine/ui/fade_group.h"
#include "fish/ui/hud/panel_masks.h"
#include "hall/guild/tasks/task_rules.h"
#include "journeys/tasks/tasks_journey.h"
#include "practice/commerce/calendar.h"
#include "practice/tasks/quest_rules.h"
#include "practice/tasks/time_limit_task.h"

namespace tidehall {
namespace {

using practice::Asset;
using practice::Deed;
using practice::TimeLimitTask;
using Goods = std::vector<GoodsData>;

class DailyTasks : public TasksJourney {};

TEST_F(DailyTasks, TheTablesPromiseWhatTheServerPays) {
    LogIn();
    // The client's names for the assets that quests pay. A prize in another asset makes names.at
    // throw, which fails the test until the asset is added here.
    const std::map<Asset, std::string> names = {
        {Asset::Gold, "gold"}, {Asset::Diamonds, "diamond"}, {Asset::Lock, "lockprop"}};
    EXPECT_EQ(ConfigManager::Rows<QuestData>().size(), practice::QuestRules().size());
    for (const practice::QuestRule& rule : practice::QuestRules()) {
        // Both lists are compared in order: activity points come first, if the rule has some, then
        // the prizes as the server lists them.
        std::vector<std::pair<std::string, int>> paid, promised;
        if (rule.points > 0) paid.emplace_back("active", rule.points);
        for (const auto& prize : rule.prizes) paid.emplace_back(names.at(prize.asset), prize.amount);
        for (const auto& item : QuestAwardData::ItemsOfQuest(rule.id)) promised.emplace_back(item.name_, item.cnt_);
        ASSERT_EQ(promised, paid) << rule.id;
        EXPECT_EQ(QuestData::GetQuestDataById(rule.id)->cond_count_, rule.target) << rule.id;
    }

    const auto task = TimeLimitData::TimeLimitID(0);
    for (int slot = 0; slot < kTimeLimitSlots; ++slot) {
        // Length and order count here, not just the set of fish.
        EXPECT_TRUE(std::ranges::equal(task->tasks_.at(slot).fish_types_, TimeLimitTask::kCandidates[slot], {},
                                       [](int kind) { return FishType(kind); }));
    }
}

TEST_F(DailyTasks, ABoxShowsItsContentsAndPaysOnce) {
    LogIn();
    Do(Deed::Share);
    Click("UIHall/tasks");
    See("UITask/activeText", "35");
    EXPECT_EQ(TextOf("UITask/questName#0"), "完成每日签到");
    See("31500/50000");

    // With 35 points this box is not ready, so the click only shows its contents and no popup
    // follows.
    Click("UITask/boxBtn#4");
    See("UITask/clickInfo", "x50000");
    Shot("UITask");

    // A box that is ready fills the bubble too, but leaves it where it was.
    const int64_t gold = Me().Gold();
    Click("UITask/boxBtn#0");
    EXPECT_EQ(Awarded(), (Goods{{GoodsType::Gold, 2000}, {GoodsType::Diamond, 1}}));
    See("UITask/clickInfo", "x2000");
    Click("UITask/clickInfo");
    Gone("UITask/clickInfo");
    EXPECT_FALSE(CanClick("UITask/boxBtn#0"));
    // Asks the server directly, since the button no longer takes a click. Neither the box already
    // paid nor the next one, which is not ready, may add to the 2000 gold.
    for (const int box : {kQID_Box1, kQID_Box2}) {
        SendToHall(MDM_GP_CUSTOM, SUB_GP_QUEST_WANT_AWARD, CMD_Base_QuestWantAward{.quest_id_ = box, .item_idx_ = -1});
    }
    Pass(0.5);
    EXPECT_EQ(Me().Gold(), gold + 2000);
    ExpectLedgerShown();

    // A box that ripens while the window is open follows, with no popup.
    Do(Deed::Pay, 600);
    EXPECT_EQ(Count("UITask/glow"), 1);
    Drag("UITask/dl", {0, 300});
    Shot("UITask_finished", 1.5);
    Click("UITask/closeBtn");
    Wait("UIHall");
}

TEST_F(DailyTasks, RoomPlayCountsAndANewDayStartsAfresh) {
    EnterFishRoom();
    Catch(Release(FishType::QIE));
    Until([] { return UserData::Instance().GetActivity() == 40; });
    Pass(8);
    Click("UIGame/tasks");
    Click("UITask/boxBtn#0");
    Awarded();
    ExpectSeatsMatchLedger();
    Click("UITask/closeBtn");
    Gone("UITask");
    // Closing the window leads back to the room from which it was opened, not to the hall.
    EXPECT_FALSE(Has("UIHall"));

    GameRoom::Instance().ExitGame();
    // The server's clock moves on by a day while the player is out of the room; the client that
    // starts afterwards must find no points, and the box claimed yesterday unclaimed.
    Skip(practice::kDaySeconds);
    Restart();
    WaitForHall();
    EXPECT_EQ(UserData::Instance().GetActivity(), 0);
    EXPECT_EQ(StateOfBox(kQID_Box1), BoxState::Open);
}

class NewTasks : public TasksJourney {
protected:
    // With every tutorial step saved as done, no guide appears over the bar. Both settings have to
    // be in place before the test logs in.
    NewTasks() {
        options.profile = PracticeProfile::New;
        Me().guide.fill(u'1');
    }
};

TEST_F(NewTasks, TheBarSlidesAwayUntilItsTaskCanBeClaimed) {
    EnterFishRoom();
    See("捕获3条任意鱼");
    EXPECT_FALSE(PanelMasks::Instance().onlineElapse.IsClear());
    EXPECT_FALSE(Find<FadeGroup>("onlineElapsePart").IsTouchable());
    // The task is unfinished, so the tap claims nothing and the bar slides away. Only its arrows
    // stay, the online reward is uncovered, and a tap on the arrows brings the bar back.
    Click("UINewTask/performBT");
    Shot("UINewTask");
    Wait("UINewTask/arrows");
    EXPECT_TRUE(PanelMasks::Instance().onlineElapse.IsClear());
    Until([this] { return CanClick("onlineElapsePart/Box"); });
    Click("UINewTask/arrows");
    Gone("UINewTask/arrows");

    // A later task waits its turn.
    Do(Deed::UseProp, 1, static_cast<int>(FishPropType::PropForzen));
    // The freeze is already counted, but the bar still stands at the task of catching three fish.
    EXPECT_FALSE(Has("UINewTask/highlight"));
    Do(Deed::CatchFish, 3);
    // A finished task holds the bar in place, even after a wait in which it might have slid away.
    Pass(10);
    EXPECT_FALSE(Has("UINewTask/arrows"));

    const int64_t gold = Me().Gold();
    ClaimNewTask();
    EXPECT_EQ(Awarded(), (Goods{{GoodsType::Gold, 500}}));
    // The freeze used earlier makes this task ready at once, with no further deed.
    ClaimNewTask();
    EXPECT_EQ(Awarded(), (Goods{{GoodsType::Lock, 2}}));
    See("使用1次锁定技能");
    EXPECT_EQ(Me().Gold(), gold + 500);
    EXPECT_EQ(Me().Balance(Asset::Lock), 5);
    ExpectSeatsMatchLedger();
}

TEST_F(NewTasks, WhatWasFinishedOutsideTheRoomIsClaimedAndTheLastClaimClosesTheBar) {
    LogIn();
    for (const practice::QuestRule& rule : practice::QuestRules()) {
        if (rule.kind != practice::QuestRule::Kind::NewPlayer) continue;
        // A rule without a detail of its own is reported with its target as the detail too, so
        // that deeds which are judged by their detail also reach the goal.
        Do(*rule.deed, rule.target, rule.detail.value_or(static_cast<int>(rule.target)));
    }
    EnterFishRoom();
    // One claim for each id, both ends included. The number only counts the rounds, as the bar
    // itself decides which task comes next.
    for (int task = kQID_TutorialMin; task <= kQID_TutorialMax; ++task) {
        ClaimNewTask();
        Awarded();
    }
    Gone("UINewTask");
    EXPECT_FALSE(UserData::Instance().IsNewTaskMode());
    EXPECT_TRUE(PanelMasks::Instance().taskLimiter.IsClear());
    ExpectSeatsMatchLedger();
}

class TimeLimit : public TasksJourney {
protected:
    // Valid only once the player sits at a table.
    TimeLimitTask& Contest() { return Table().Get<TimeLimitTask>(); }

    // The player leads with all three slots done.
    void Tell(uint32_t secondsLeft, uint8_t pick = 0) {
        // Goes straight to the player's seat without a contest on the server, so a prize that the
        // client books by itself would show up as a difference from the ledger.
        CMD_S_UpdateTimeLimitTasks update{
            .left_time_ = secondsLeft, .player_cnt_ = 2, .random_fish_idx_ = {pick, 0, 0}};
        update.player_tasks_[0] = {
            .chair_id_ = static_cast<uint8_t>(MySeat().chair), .done_cnt_ = 3, .done_tasks_ = {1, 9, 3}};
        // Chair 200 is not a seat at the table.
        update.player_tasks_[1].chair_id_ = 200;
        MySeat().Send(MDM_GF_GAME, SUB_S_UPDATE_TIME_LIMIT_TASKS, update);
        Step(3);
    }
};

TEST_F(TimeLimit, CatchingAllThreeWinsThePrize) {
    EnterFishRoom();
    Contest().Start();
    Wait("UITaskLimiter/startEffect");
    Shot("UITaskLimiter_start", 1.2);
    See("UITaskLimiter/showTime", "01:56");
    EXPECT_FALSE(PanelMasks::Instance().onlineElapse.IsClear());

    // The slots may be filled in any order: the middle one is done first and must light only its
    // own mark.
    Catch(Release(Contest().Target(1)));
    Wait("UITaskLimiter/success1");
    EXPECT_FALSE(Has("UITaskLimiter/success0"));
    Catch(Release(Contest().Target(0)));
    Catch(Release(Contest().Target(2)));
    See("UITaskLimiter/baoxiang", "30000");
    Shot("UITaskLimiter_won");
    Gone("UITaskLimiter/baoxiang");
    EXPECT_FALSE(Has("UITaskLimiter/rank"));
    EXPECT_TRUE(PanelMasks::Instance().onlineElapse.IsClear());
    ExpectSeatsMatchLedger();
}

TEST_F(TimeLimit, ARobotTakesThePrizeFromAnIdlePlayer) {
    EnterFishRoom(Waters::Busy);
    Contest().Start();
    Wait("UITaskLimiter/rankImage4");
    Shot("UITaskLimiter", 8);
    // The contest has to run out its time, which can take longer than a wait normally lasts.
    patience = TimeLimitTask::kSeconds;
    const int64_t gold = Me().Gold();
    Until([&] {
        // The idle player may be asked to leave; unless the hint is closed, the wait could end
        // outside the room.
        if (Has("UIHintExit")) WindowMgr::GetUIByName("UIHintExit")->Close();
        return Has("UITaskLimiter/yiHan");
    });
    Shot("UITaskLimiter_lost");
    EXPECT_EQ(Me().Gold(), gold);
    ExpectSeatsMatchLedger();
}

TEST_F(TimeLimit, StaleAndOddUpdatesPayNothingAndANewTableClearsThePanel) {
    EnterFishRoom();
    // The end of a task that this client never saw.
    Tell(0);
    Tell(45, 250);
    See("UITaskLimiter/showTime", "44");
    // Each missing picture answers one odd value in the update: pick 250 names no fish, the 9 in
    // the middle slot is no finished task, and chair 200 belongs to no player.
    EXPECT_FALSE(Has("UITaskLimiter/fish0"));
    EXPECT_FALSE(Has("UITaskLimiter/success1"));
    EXPECT_FALSE(Has("UITaskLimiter/rankImage2"));
    ExpectSeatsMatchLedger();

    // A covered panel only hides; the contest goes on and shows again as soon as the cover is
    // lifted.
    PanelMasks::Instance().taskLimiter.Set(PanelMask::Cover::NewTaskBar, true);
    Gone("UITaskLimiter/task");
    PanelMasks::Instance().taskLimiter.Set(PanelMask::Cover::NewTaskBar, false);
    Wait("UITaskLimiter/task");

    // With the full time left the update looks like a fresh start. The table changes at once, so a
    // start effect still to come must not appear at the new table.
    Tell(TimeLimitTask::kSeconds);
    GameRoom::Instance().ChangeTable();
    Pass(1);
    EXPECT_FALSE(Has("UITaskLimiter/startEffect"));
    Pass(3);
    EXPECT_FALSE(Has("UITaskLimiter/task"));
    // The contest never ended for this client, yet leaving its table has to give the online reward
    // free.
    EXPECT_TRUE(PanelMasks::Instance().onlineElapse.IsClear());
}

}  // namespace
}  // namespace tidehall
