/*
 * Checks the rewards that come with play in a fish room: relief, red packs, the lottery, the
 * wealth god, the online box, phone credit and the VIP announcements. Events reach the client
 * through the table's practice parts, through hand-made records that the fixture broadcasts, or
 * through a push after the player's record was changed. The tests read the panels, count the
 * requests sent in return and compare amounts with the player's real balance. Gold still held back
 * as a bonus is the one planned difference between seat and ledger.
 */
#include "app/loading/ui_load.h"
#include "app/quests/quest_tables.h"
#include "app/room/game_room.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_text.h"
#include "framework/widgets/ui_number.h"
#include "hall/commerce/award/ui_show_award_window.h"
#include "journeys/fish/fish_journey.h"
#include "net/protocol/records/fish_requests.h"
#include "net/protocol/records/room.h"
#include "net/transport/tcp_client_mgr.h"
#include "practice/fish/red_packs.h"
#include "practice/fish/wealth_god.h"

namespace tidehall {
namespace {

using practice::Asset;

class FishRewards : public FishJourney {
protected:
    practice::FishRecord& Record() { return Me().State<practice::FishRecord>(); }
    size_t Sent(CommandId sub) { return RoomService().CountRequests(MDM_GF_GAME, sub); }
    // Broadcasts go to the whole table, so a record meant for one seat carries its chair. Tell and
    // TellEvent differ in the main command they send under, and a sub command sent under the wrong
    // one would not be recognised.
    void Tell(CommandId sub, const auto& record) { Table().Broadcast(MDM_GF_GAME, sub, record); }
    // The pack may be empty, for events without a body such as SUB_S_EndRedPack.
    void TellEvent(CommandId sub, const auto&... record) { Table().Broadcast(MDM_GR_CUSTOM, sub, record...); }

    // Sets the practice record first and then pushes it, since the push is what carries the new
    // numbers to the client.
    void SetLottery(int fish, int points) {
        Record().lottery.byFishCnt = fish;
        Record().lottery.FishPoint = points;
        Table().PushRecord(MySeat(), CMD_S_UpdateUserFishInfo::kLottery);
        Step(2);
    }

    // Waits for a panel left open by an earlier step to close, so that the click opens a fresh
    // one.
    void OpenLotteryPanel() {
        Gone("lotteryInfo/main");
        Click("UIGame/lottery");
        Pass(1);
    }

    void OpenLottery() {
        OpenLotteryPanel();
        Click("openLotteryUI");
        Pass(0.5);
    }

    // Asks the room directly, without the HUD's menu and its wait between two changes.
    void ChangeTable() {
        GameRoom::Instance().ChangeTable();
        Pass(1);
    }
};

// --- Relief

TEST_F(FishRewards, ABrokePlayerClaimsReliefUntilNoneIsLeft) {
    Me().SetBalance(Asset::Gold, 0);
    // With 2 claims used and 1 left the daily limit is 3, so the claim made below is the last.
    Record().relief.byCurCnt = 2;
    EnterFishRoom();
    // Trying to shoot without gold is what brings up the relief offer.
    Touch(kOpenSea, 0.2);
    See("当前已领取2次，还剩1次！");
    Shot("relief", 1.5);
    Pass(20);
    // This shot comes some 20 seconds into the wait and the button is ready about 10 seconds
    // later. Had the shot restarted the wait, only those 10 seconds would have counted.
    Touch(kOpenSea, 0.2);
    EXPECT_FALSE(CanClick("clickButton"));
    Pass(10);
    ASSERT_TRUE(CanClick("clickButton")) << "another shot must not restart the wait";
    Shot("relief-ready");
    Click("clickButton");
    See("+10000");
    Shot("relief-granted");
    Gone("showRoot");
    EXPECT_EQ(My().Score(), 10'000);
    ExpectSeatsMatchLedger();

    // Takes back exactly the relief granted, so the player is broke again with no claims left.
    Table().GiveGold(MySeat(), -10'000);
    Pass(3);
    Touch(kOpenSea, 0.2);
    See("今日救济金次数已经领取完");
    EXPECT_FALSE(Has("showRoot"));
}

TEST_F(FishRewards, AChangeOfTableRightAfterAClaimDoesNotBlockRelief) {
    Me().SetBalance(Asset::Gold, 0);
    EnterFishRoom();
    // Keeps the claim from being granted, so the table changes while the client may still regard
    // it as under way. That state must not carry over, or the new table would offer no relief.
    RoomService().Refuse(MDM_GF_GAME, SUB_C_RELIEF);
    Touch(kOpenSea, 0.2);
    Click("clickButton");
    ChangeTable();
    EXPECT_FALSE(Has("showRoot"));
    Touch(kOpenSea, 0.2);
    EXPECT_TRUE(Has("clickButton"));
}

// --- Red packs

TEST_F(FishRewards, ARedPackIsGrabbedOnceItOpens) {
    EnterFishRoom();
    // Nothing is shot or caught between here and the win, so the whole gain in gold is the red
    // pack's.
    const int64_t gold = Me().Gold();
    Table().Get<practice::RedPacks>().Announce();
    Pass(1.5);
    EXPECT_EQ(TextOf("UIredPack/timeText"), "9");
    Click("UIredPack/pack");
    Wait("showPrompt");
    Shot("red-pack-early", 0.2);
    // A press before the opening brings up the prompt and must not reach the server.
    EXPECT_EQ(RoomService().CountRequests(MDM_GR_CUSTOM, SUB_C_StarRedPack), 0);

    Wait("openEffect");
    Shot("red-pack-open");
    // The event's end then falls within the seconds for which the outcome stays.
    Pass(8);
    Click("UIredPack/pack");
    Wait("getThe");
    Shot("red-pack-won");
    EXPECT_EQ(TextOf("UIredPack/moneyText"), std::to_string(Me().Gold() - gold));
    EXPECT_EQ(TextOf("befour"), "1");
    ExpectSeatsMatchLedger();
    Gone("UIredPack/main");
}

TEST_F(FishRewards, ARedPackShowsARefusalAndALargeWinExactly) {
    EnterFishRoom();
    // The pack is announced and opened by hand, without the practice red packs' own Announce, and
    // the press then ends in a refusal.
    TellEvent(SUB_S_RdyRedPack, CMD_S_RdyRedPack{});
    TellEvent(SUB_S_StartRedPack, CMD_S_StartRedPack{});
    Click("UIredPack/pack");
    Wait("failText");
    Shot("red-pack-refused");
    // Each refusal picture comes at its own size, whatever the one before it had.
    EXPECT_EQ(Find("failText").Size(), Vec2(374, 37));
    TellEvent(SUB_S_RedPackError, CMD_S_RedPackError{.byErr = CMD_S_RedPackError::MaxCnt});
    Shot("red-pack-none-left");
    EXPECT_EQ(Find("failText").Size(), Vec2(665, 38));
    TellEvent(SUB_S_RedPackError, CMD_S_RedPackError{.byErr = CMD_S_RedPackError::TimeOut});
    // The size tells which picture is showing: from 665 wide it has to come back to 374.
    Until([&] { return Find("failText").Size() == Vec2(374, 37); });
    Gone("UIredPack/main");

    TellEvent(SUB_S_RdyRedPack, CMD_S_RdyRedPack{});
    // Sent with no start event before it. The win must still be shown, with all nine digits and no
    // shortening.
    TellEvent(SUB_S_SendRedPack, CMD_S_SendRedPack{.nChair = MySeat().chair, .llScore = 123'456'789});
    Wait("getThe");
    EXPECT_EQ(TextOf("UIredPack/moneyText"), "123456789");
    TellEvent(SUB_S_EndRedPack);
    Gone("UIredPack/main");
}

// --- The lottery

TEST_F(FishRewards, TheFifthRewardFishLeadsToAnEgg) {
    EnterFishRoom();
    // One fish short of the five needed, with points already past the 5000 of the bronze draw, so
    // the panel aims at the next step, 20000.
    SetLottery(4, 6'000);
    OpenLotteryPanel();
    EXPECT_EQ(TextOf("fishPro"), "4/5");
    Shot("lottery-panel", 0);
    Catch(Release(FishType::SHAYU));
    Wait("lotteryEffect");
    See("awardPoolPro", "/20000");
    Shot("lottery-panel-due", 1);

    Click("openLotteryUI");
    See("IstateIntroduce", "青铜抽奖");
    Shot("UILottery");
    Click("beginLottery");
    // The eggs can't be clicked straight after the start; they become ready during the next
    // picture's wait.
    EXPECT_FALSE(CanClick("eggButton3"));
    Shot("UILottery-eggs", 3);
    Click("eggButton3");
    Shot("UILottery-hammer", 0.7);
    Wait("egg3/prize");
    Shot("UILottery-prize", 0.7);
    EXPECT_FALSE(Has("lotteryEffect"));
    // Level 1 is the bronze draw offered above, as the points lay between 5000 and 20000. The at()
    // call throws if no request was sent.
    EXPECT_EQ(RoomService().Requests<CMD_C_Lottery>(MDM_GF_GAME, SUB_C_LOTTERY).at(0).Level, 1);
    EXPECT_EQ(My().GetLottery(), 0);
    EXPECT_EQ(My().Diamond(), Me().Diamonds());
    ExpectSeatsMatchLedger();
    Gone("UILottery");
    // Counted once more after the window has closed, so that a draw repeated on closing would
    // show.
    EXPECT_EQ(Sent(SUB_C_LOTTERY), 1);
}

TEST_F(FishRewards, TheLotteryOpensOnThePoolReachedAndDrawsOnlyWhatIsEarned) {
    // The rows sit on the limits. Two fish fill the bar to 2 / 5 = 0.4 and bar the draw however
    // large the pool. With five fish, 1,200,000 points reach the top draw, one point less gives
    // the one below it, and 4,999 stays under the bronze limit of 5,000.
    const struct {
        int fish, points;
        const char* state;
        bool canDraw;
        float bar;
    } cases[] = {{2, 2'000'000, "还需要获得3条奖励鱼", false, 0.4f},
                 {5, 1'200'000, "至尊抽奖", true, 1},
                 {5, 1'199'999, "白金抽奖", true, 1},
                 {5, 4'999, "普通抽奖", true, 1}};
    EnterFishRoom();
    for (const auto& [fish, points, state, canDraw, bar] : cases) {
        SetLottery(fish, points);
        OpenLottery();
        EXPECT_EQ(TextOf("IstateIntroduce"), state);
        EXPECT_EQ(CanClick("beginLottery"), canDraw) << state;
        EXPECT_FLOAT_EQ(Find<Slider>("countSlider").Fraction(), bar) << state;
        Shot("UILottery-" + std::to_string(points));
        Click("_Close");
    }
    // The last row still applies, so bronze, chosen by hand, is one point short and can't be
    // drawn.
    OpenLottery();
    Click("toggleGroup/青铜抽奖");
    EXPECT_EQ(TextOf("sliderText"), "4999/5000");
    EXPECT_FALSE(CanClick("beginLottery"));
}

TEST_F(FishRewards, AnEggIsPickedForWhoWaitsAndAStrayResultIsIgnored) {
    EnterFishRoom();
    SetLottery(5, 0);
    // Keeps the practice server from answering the draw, so the result broadcast below is the only
    // one to arrive.
    RoomService().Refuse(MDM_GF_GAME, SUB_C_LOTTERY);
    OpenLottery();
    Click("beginLottery");
    // A result that arrives before an egg was picked, and so before a draw was asked for. It must
    // not open an egg.
    Tell(SUB_S_LOTTERY, CMD_S_Lottery{.wChair = MySeat().chair});
    Pass(2);
    EXPECT_FALSE(Has("prize"));
    Click("closeEgg");
    // No egg is touched, yet one request is found afterwards: the pick is made for the player once
    // the wait is over, and pressing closeEgg neither prevents nor doubles it.
    Pass(9);
    EXPECT_EQ(Sent(SUB_C_LOTTERY), 1);
    Gone("UILottery");
    EXPECT_EQ(Sent(SUB_C_LOTTERY), 1);
}

// --- The wealth god

TEST_F(FishRewards, TheWealthGodHoldsTheBonusBackUntilHisBlessing) {
    EnterFishRoom();
    // Released before the blessing but caught during the god's period, which is when winnings earn
    // the bonus.
    const int fish = Release(FishType::HAIGUI);
    Table().Get<practice::WealthGod>().Bless(MySeat());
    Wait("laoCaiShen");
    Shot("wealth-god");
    Wait("jiangLiPart");
    Catch(fish);
    Shot("wealth-god-period", 0.2);
    const int64_t bonus = My().WeathScore();
    EXPECT_GT(bonus, 0);
    // The increase is the bare number.
    EXPECT_EQ(Find<SpriteText>("txt_add").GetText(), std::to_string(bonus));
    // The bonus is already in the ledger but not yet in the seat's score: with 1,500 in the ledger
    // and a bonus of 400 the seat shows 1,100. The two agree again once the blessing has gone.
    EXPECT_EQ(My().Score(), Me().Gold() - bonus);

    Wait("caishenzhufu");
    // Waits for the counter to finish running up to the bonus; the bonus itself stays unchanged
    // until the blessing ends.
    Until([&] { return Find<UINumBase>("numGun").Value() == bonus; });
    Shot("wealth-god-blessing", 0);
    EXPECT_EQ(My().WeathScore(), bonus);
    Gone("caishenzhufu");
    EXPECT_EQ(My().Score(), Me().Gold());
}

TEST_F(FishRewards, EachOtherSeatHasItsOwnGodUntilItsPeriodOrItsStayEnds) {
    EnterFishRoom();
    practice::Player& first = *Table().AddRobot();
    practice::Player& second = *Table().AddRobot();
    // A time of 0 ends the period of that chair.
    const auto setPeriod = [this](const practice::Player& player, uint32_t seconds) {
        Tell(SUB_S_SET_EXSCORE, CMD_S_SetExTime{.wChair = player.chair, .dwTime = seconds});
    };
    setPeriod(first, 30);
    setPeriod(second, 30);
    Pass(0.5);
    EXPECT_EQ(Count("laoCaiShen"), 2);
    // Ended and begun again within one frame.
    setPeriod(first, 0);
    setPeriod(first, 30);
    Shot("wealth-god-marks", 3);
    // Two marks mean that the first robot's quick end and restart neither lost its mark nor left a
    // second one behind.
    EXPECT_EQ(Count("buffGo"), 2);
    Table().RemoveRobot(second);
    Pass(0.5);
    EXPECT_EQ(Count("buffGo"), 1);
    ChangeTable();
    EXPECT_EQ(Count("buffGo"), 0);
}

// As when a slow answer to the game option is followed by the answer to its retry.
TEST_F(FishRewards, ASecondStatusSeatsEverybodyAgainWithTheirPeriods) {
    EnterFishRoom();
    Table().Get<practice::WealthGod>().Bless(MySeat());
    Table().Get<practice::WealthGod>().Bless(*Table().AddRobot());
    Pass(3);
    // Asks for the game option again in mid-game, which makes the server send the status a second
    // time and the client rebuild its seats.
    Send(SocketType_Room, MDM_GF_FRAME, SUB_GF_GAME_OPTION, kGameOption, Hint::No);
    Pass(0.5);
    ASSERT_TRUE(Room().My());
    // The god's entrance must not play again, while the period itself goes on for the own seat
    // and, with exactly one mark, for the robot.
    EXPECT_FALSE(Has("laoCaiShen"));
    EXPECT_TRUE(Has("jiangLiPart"));
    EXPECT_EQ(Count("buffGo"), 1);
    Catch(Release(FishType::HAIGUI));
    ExpectSeatsMatchLedger();
}

// --- The online box

TEST_F(FishRewards, AnOnlineBoxOpensOnTimeAndTheNextCountsAfresh) {
    EnterFishRoom();
    const auto boxes = QuestData::GetQuestDataByType(QuestData::kOnlineRewardType);
    // The clock's digits are read as one number, minutes in the hundreds: 130 stands for 1:30 and
    // gives 1 * 60 + 30 = 90 seconds.
    const auto secondsShown = [this] {
        const int64_t digits = Find<UINumBase>("NumberText").Value();
        return static_cast<double>(digits / 100 * 60 + digits % 100);
    };
    Click("onlineElapsePart/Box");
    See("在线奖励领取时间未到！");
    // Looks two seconds before the box is due and then two seconds after it, leaving room for
    // rounding in the shown clock.
    Pass(secondsShown() - 2);
    EXPECT_FALSE(Has("BoxEffect"));
    Pass(4);
    EXPECT_TRUE(Has("BoxEffect"));
    Shot("online-box");

    const int64_t gold = Me().Gold();
    Click("onlineElapsePart/Box");
    const std::vector<GoodsData> shown = Find<UIShowAwardWindow>("UIShowAwardWindow").ShownGoods();
    EXPECT_EQ(shown, (std::vector<GoodsData>{{GoodsType::Gold, Me().Gold() - gold}}));
    Step(2);
    // The next box counts its full time from the claim, so the seconds that ran past the first one
    // are not taken off.
    EXPECT_NEAR(secondsShown(), boxes.at(1).cond_count_, 2);
    EXPECT_FALSE(Has("BoxEffect"));
    ExpectSeatsMatchLedger();
}

TEST_F(FishRewards, TheOnlineBoxGoesWithTheLastOne) {
    EnterFishRoom();
    for (const QuestDataItem& box : QuestData::GetQuestDataByType(QuestData::kOnlineRewardType)) {
        // Credits the time needed in the record, so the test doesn't have to sit through the wait
        // of every box.
        Record().playedSeconds += box.cond_count_;
        Wait("BoxEffect");
        Click("onlineElapsePart/Box");
        Wait("UIShowAwardWindow");
        // The award window has to be gone before the next round clicks the box behind it.
        Gone("UIShowAwardWindow");
    }
    EXPECT_FALSE(Has("onlineElapsePart/Box"));
    EXPECT_FALSE(Has("BoxEffect"));
    ExpectSeatsMatchLedger();
}

// --- Bonus displays

TEST_F(FishRewards, PhoneCreditShowsOverTheOwnCannonOnly) {
    Me().SetBalance(Asset::PhoneCredit, 37);
    EnterFishRoom();
    // Addressed to a robot's chair, so nothing may show over the player's cannon.
    Tell(SUB_S_CATCH_EXTRA, CMD_S_ExtraCatch{.wChair = Table().AddRobot()->chair, .llTelFare = 5});
    Pass(1);
    EXPECT_FALSE(Has("huafenPart/main"));
    Tell(SUB_S_CATCH_EXTRA, CMD_S_ExtraCatch{.wChair = MySeat().chair, .llTelFare = 2});
    EXPECT_EQ(TextOf("t_cur"), "2");
    // The total is the balance itself, 37, and not 37 + 2: the broadcast reports a gain without
    // changing the ledger.
    EXPECT_EQ(TextOf("t_all"), "37");
    Shot("phone-credit");
    Gone("huafenPart/main");
}

TEST_F(FishRewards, HighVipsAreAnnouncedInTurnOnceTheLoadIsOver) {
    EnterFishRoom();
    // Waits out an announcement that may still be showing from the entry, so that the names below
    // can only come from the events sent here.
    Gone("UIVipShow");
    UILoad::ShowLoad(LoadType::Game);
    TellEvent(SUB_S_SVipInfo, CMD_S_SVipInfo{.VipLevel = 6, .NickName = "六"});
    TellEvent(SUB_S_SVipInfo, CMD_S_SVipInfo{.VipLevel = 9, .NickName = "深海船长"});
    TellEvent(SUB_S_SVipInfo, CMD_S_SVipInfo{.VipLevel = 10});
    Until([] { return !UILoad::IsLoading(); });
    // The first name after the load is the level 9 player's: the level 6 event sent before it is
    // not announced. The level 10 one follows when this one has gone.
    EXPECT_EQ(TextOf("txt_name"), "深海船长");
    Shot("UIVipShow", 1);
    Gone("backPart");
    EXPECT_TRUE(Has("UIVipShow/main"));
    Gone("UIVipShow");

    // One that comes during a load waits for its end, also behind an announcement that is playing.
    TellEvent(SUB_S_SVipInfo, CMD_S_SVipInfo{.VipLevel = 7, .NickName = "甲"});
    See("txt_name", "甲");
    UILoad::ShowLoad(LoadType::Game);
    TellEvent(SUB_S_SVipInfo, CMD_S_SVipInfo{.VipLevel = 8, .NickName = "乙"});
    Pass(2.5);
    // If the load were already over, the check that nothing is shown would prove nothing, so the
    // test stops here in that case.
    ASSERT_TRUE(UILoad::IsLoading());
    EXPECT_FALSE(Has("UIVipShow/main"));
    Until([] { return !UILoad::IsLoading(); });
    EXPECT_EQ(TextOf("txt_name"), "乙");
    Gone("UIVipShow");
}

}  // namespace
}  // namespace tidehall
