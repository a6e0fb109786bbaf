/*
 * Plays the hall's activity window, its festival button and its advert carousel as a player would,
 * and compares what shows with the practice server's account. Quest states are pushed by
 * broadcast, so a test chooses the order in which the client learns them. The schedule test moves
 * the game's clock instead of waiting for a real date. Time advances through Pass and Until, so
 * each check belongs to the moment just before it.
 */
#include "app/account/game_time.h"
#include "app/feature_hooks.h"
#include "base/clock.h"
#include "hall/guild/activity/ui_active_carousel.h"
#include "journeys/commerce/commerce_journey.h"

namespace tidehall {
namespace {

class Activities : public CommerceJourney {
protected:
    // Broadcasts a single quest's state and lets half a second pass, so that the client has
    // handled it before the caller looks for the award window.
    void ReportReward(enQuestState state) {
        CMD_Base_QuestUpdate update;
        update.quests_.push_back({.quest_id_ = kQID_DummyAwardsOfNewAccount, .state_ = state});
        Hall().Broadcast(MDM_GP_CUSTOM, SUB_GP_QUEST_UPDATE, update);
        Pass(0.5);
    }
};

TEST_F(Activities, TheRewardIsClaimedOnce) {
    const int64_t gold = Me().Gold();
    LogIn();
    Click("UIHall/activities");
    Shot("UIQrnActivity");
    Click("UIQrnActivity/claim_Btn");
    EXPECT_EQ(ReceiveAward(), (Goods{{GoodsType::Gold, 18000}}));
    EXPECT_EQ(Me().Gold(), gold + 18000);
    ExpectLedgerShown();
    Wait("UIQrnActivity/toShare_Btn");
    Shot("UIQrnActivity_share");
    Click("UIQrnActivity/rewardTab");
    EXPECT_FALSE(CanClick("UIQrnActivity/claim_Btn"));

    Click("UIQrnActivity/firstPayTab");
    Shot("UIQrnActivity_first_pay");
    Click("UIQrnActivity/monthTab");
    Shot("UIQrnActivity_month");
    Click("UIQrnActivity/toMonthPay_Btn");
    Wait("UIMonthCard");
    Gone("UIQrnActivity");
    Click("UIMonthCard/closeBtn");
    Click("UIQrnActivity/close_Btn");
    Gone("UIQrnActivity");
}

TEST_F(Activities, OnlyAChangeIntoGrantedShowsTheReward) {
    LogIn();
    Click("UIHall/activities");
    Pass(1);
    // With no earlier state known, neither the first Doing nor its repeat is a change. Acceptable
    // followed by Doing is one, and that step opens the window.
    UserData::Instance().QuestDic.clear();
    for (int report = 0; report < 2; ++report) {
        ReportReward(kQS_Doing);
        EXPECT_FALSE(Has("UIShowAwardWindow"));
    }
    ReportReward(kQS_Acceptable);
    ReportReward(kQS_Doing);
    EXPECT_TRUE(Has("UIShowAwardWindow"));
}

TEST_F(Activities, AReviewerSeesOnlyTheReward) {
    Server().Get<practice::Lobby>().reviewMode = true;
    LogIn();
    Until([] { return UserData::Instance().isAudit; });
    Click("UIHall/activities");
    Pass(1);
    // A first-pay state that arrives while the window is open must not bring the hidden tab back.
    UserData::Instance().SetFirstPayBtn(1);
    EXPECT_TRUE(CanClick("UIQrnActivity/claim_Btn"));
    for (const char* tab : {"shareTab", "firstPayTab", "monthTab"}) EXPECT_FALSE(Has(tab));
}

TEST_F(Activities, TheScheduleFollowsTheServersClockUntilLogout) {
    const auto isOpen = [] { return FeatureHooks::Instance().IsActivityOpen(FeatureHooks::kShengDanActivity); };
    LogIn();
    EXPECT_TRUE(Has("UIHall/btn_shengdan"));

    // Three seconds before the table's opening time, as the player's own clock would show it.
    GameTime::RefreshTime(DateTime{2000, 1, 1}.ToSeconds() - Clock::Current().UtcOffset() - 3);
    // Half of the three seconds is gone here and the button is still hidden; after four more the
    // clock stands 2.5 seconds past the opening.
    Pass(1.5);
    EXPECT_FALSE(Has("UIHall/btn_shengdan"));
    Pass(4);
    EXPECT_TRUE(isOpen());

    UserData::Instance().Reset();
    Pass(2);
    EXPECT_FALSE(isOpen());
}

TEST_F(Activities, AdvertsTurnByThemselvesBySwipeAndByDot) {
    LogIn();
    const UIActiveCarousel& carousel = Find<UIActiveCarousel>("AdCarousel");
    Click("AdCarousel/pointImage#2");
    EXPECT_EQ(carousel.CurIndex(), 2);
    EXPECT_EQ(Count("AdCarousel/AdImage"), 3);
    Until([&] { return carousel.CurIndex() == 0; });
    Pass(1);

    // The swipes build on each other: 90 to the right leaves index 0, 140 to the left reaches 1,
    // and a vertical drag keeps 1.
    const std::pair<Vec2, int> swipes[] = {{{90, 0}, 0}, {{-140, 0}, 1}, {{0, 60}, 1}};
    for (const auto& [by, index] : swipes) {
        Drag("AdCarousel", by);
        EXPECT_EQ(carousel.CurIndex(), index);
    }
    Shot("AdCarousel", 1);
    EXPECT_LE(DrawCalls(), 30);
    EXPECT_EQ(Find("AdCarousel/content").LocalPosition().x, -320);
}

}  // namespace
}  // namespace tidehall
