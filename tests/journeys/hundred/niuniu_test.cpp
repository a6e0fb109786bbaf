/*
 * Plays the niuniu table through the client's UI against a practice server, covering paid rounds,
 * refusals, banking, entry and exit in mid-phase, odd messages and the side panels. Hands given
 * through nextDeal fix a result, so they have to be set before the end phase; the lines shown and
 * the gold then follow from the stakes. Areas count from 1 to 4 in the UI and in messages, but
 * from 0 in the practice table's Totals and PlaceBet. Pushed messages exercise the client's own
 * state without asking the table to change phase.
 */
#include "engine/ui/list_view.h"
#include "framework/audio/audio_mgr.h"
#include "journeys/hundred/table_journey.h"
#include "practice/games/niuniu_table.h"

namespace tidehall {
namespace {

using namespace hundred;
using namespace niuniu;

// The banker has niu 4. Tian has niu 2, Di niuniu, Xuan an equal niu 4, and Huang a bomb.
constexpr Hands kDeal{{{0x01, 0x09, 0x0A, 0x0B, 0x04},
                       {0x12, 0x18, 0x1A, 0x1B, 0x02},
                       {0x23, 0x27, 0x2D, 0x24, 0x26},
                       {0x33, 0x37, 0x3C, 0x3D, 0x34},
                       {0x05, 0x15, 0x25, 0x35, 0x0C}}};

class Niuniu : public TableJourney<practice::NiuniuTable, ERoomStateIng::OneHUndredNiuniu> {
protected:
    void Leave() {
        Click("SettingButton");
        Click("SetViewBack");
        Wait("UISmalGame");
    }
};

TEST_F(Niuniu, RoundsAreBetRepeatedAndPaidAsShown) {
    // A table joined in its free phase has dealt nothing, so its deck is not heard being gathered.
    Me().SetBalance(practice::Asset::Gold, kGold);
    // The steps of SitDown are written out here because the sound has to be watched from the
    // moment the table is entered, before loading is waited for.
    LogIn();
    Click("UIHall/smaleBtn");
    Click("UISmalGame/BRNN");
    int gathered = 0;
    Until([&] {
        // Adding up the count at each poll keeps a sound that has already ended by the time the
        // free phase is shown.
        gathered += AudioMgr::PlayingCount(AudioConfig::NiuNiu_FanPai);
        return Sees("空闲时间");
    });
    EXPECT_EQ(gathered, 0);
    WaitForLoading();
    EXPECT_EQ(AudioMgr::CurrBackMusic(), AudioConfig::NiuNiu_Background);
    Shot("niuniu-free");
    See("下注时间");
    Shot("niuniu-start");
    // No round has been bet yet, so there is nothing for the repeat button to lay.
    EXPECT_FALSE(CanClick("YaZhuButton"));
    Click("PledgeIndex1");
    for (const char* area : {"Areas/2", "Areas/2", "Areas/3"}) Click(area);
    See("Areas/2/userScore", "2,000");
    // Unlike the car race, niuniu sends its bets without a log line.
    EXPECT_FALSE(Logged("2/1000"));
    Pass(8);
    Shot("niuniu-betting");
    // Each chip lies at an angle of its own.
    const auto [turned, shown] = TurnedChips();
    // More than half is enough, since a chip whose angle falls within 0.01 of upright is not
    // counted as turned.
    EXPECT_GT(turned, shown / 2);

    Table().nextDeal = kDeal;
    See("结算时间");
    EXPECT_EQ(TextOf("totalBet"), std::to_string(SumMoney(Table().Totals())));
    Shot("niuniu-dealing", 1.4);
    Wait("Areas/4/winLight");
    Shot("niuniu-hands");
    // Areas 2 and 4 beat the banker. Area 3 holds an equal niu 4 and stays dark, so a tie in niu
    // goes to the banker here.
    EXPECT_EQ(Count("winLight"), 2);
    EXPECT_TRUE(Has("Areas/2/winLight"));
    // The 2,000 on area 2 wins threefold, 6,000, and the 1,000 on area 3 is lost, which leaves
    // 5,000.
    See("ownLine", "+5000");
    EXPECT_EQ(LyingChips(), 0);
    Shot("niuniu-won", 1);
    See("空闲时间");
    ExpectGold(kGold + 5'000);
    EXPECT_FALSE(Has("gameEndView"));

    Click("YaZhuButton");
    See("Areas/2/userScore", "2,000");
    EXPECT_FALSE(Logged("0/0"));
    See("Areas/3/userScore", "1,000");
    // The hands move round by one, so the banker now has the bomb and beats all four areas. The
    // 3,000 staked is lost five times over, 15,000, which is more than was laid and takes the
    // balance from 505,000 to 490,000.
    Table().nextDeal = Hands{kDeal[4], kDeal[0], kDeal[1], kDeal[2], kDeal[3]};
    SkipToEnd();
    See("ownLine", "-15000");
    Shot("niuniu-lost", 1);
    SkipToFree();
    ExpectGold(kGold - 10'000);

    Click("GameRecord");
    // Text 0 belongs to area 1, which lost both rounds, and text 1 to area 2, which won one of the
    // two.
    EXPECT_EQ(TextOf("gameRecordText0"), "0%");
    EXPECT_EQ(TextOf("gameRecordText1"), "50%");
    Shot("niuniu-history");
}

TEST_F(Niuniu, ChipsFollowTheFreeGoldAndRefusalsAreShown) {
    SitDown(20'000);
    SkipToBetting();
    EXPECT_FALSE(CanClick("PledgeIndex2"));
    Click("PledgeIndex1");
    Click("Areas/1");
    Click("Areas/1");
    // Two bets of 1,000 are a tenth of the 20,000 held. A third would pass that share, and it is
    // refused even though the gold itself would cover it.
    Click("Areas/1");
    See("金币不够！");
    Click("UIMessageBox/确定");
    EXPECT_EQ(TextOf("Areas/1/userScore"), "2,000");

    // With the 2,000 already laid, this makes 10,001 and leaves 9,999 free, one short of ten times
    // the 1,000 chip, so that chip goes dead.
    Push(SUB_S_PLACE_JETTON, CMD_S_PlaceJetton{.wChairID = MyChair().chair, .cbJettonArea = 2, .lJettonScore = 8'001});
    EXPECT_FALSE(CanClick("PledgeIndex1"));
    // From here on the client has to refuse by itself. Clearing the list lets the check below
    // prove that neither the bet nor the wish to bank was sent.
    Room().ClearRequests();
    Click("Areas/1");
    See("金币不够了！");
    Click("UIMessageBox/确定");
    Click("Qiangbanker");
    See("上庄限制100000金币！");
    Click("UIMessageBox/确定");
    EXPECT_TRUE(Room().Requests().empty());

    // A new start forgets the stakes of the last round, so the chip that was dead can be chosen
    // again.
    Push(SUB_S_GAME_START, CMD_S_GameStart{.cbTimeLeave = 15});
    Click("PledgeIndex1");
    EXPECT_EQ(TextOf("clockTime"), "14");
}

TEST_F(Niuniu, ThePlayerBanksAndStepsDown) {
    SitDown(900'000);
    Click("Qiangbanker");
    // The first number is the player's place in the queue and the second its length, so cancelling
    // gives place 0 in a queue of 2.
    See("QiangbankerNum", "2/3");
    Click("CancelBanker");
    See("QiangbankerNum", "0/2");
    Click("Qiangbanker");
    // The queue moves up when a new round begins: one player is still ahead at first, and the
    // second skip makes the player the banker.
    SkipToFree();
    EXPECT_EQ(TextOf("QiangbankerNum"), "1/2");
    SkipToFree();
    EXPECT_EQ(TextOf("bankerName"), Me().nickName);

    SkipToBetting();
    EXPECT_FALSE(Has("chipBar"));
    // The bets open to the players come to a tenth of the banker's 900,000.
    EXPECT_EQ(TextOf("openBet"), "90000");
    Pass(5);
    Shot("niuniu-banking");
    Click("DownBanker");
    SkipToEnd();
    // The wish to step down came during betting, but the player remains banker for this round and
    // its result is booked to the 900,000.
    const int64_t result = Table().BankerResult();
    EXPECT_NE(result, 0);
    See("bankerLine", std::to_string(result));
    SkipToFree();
    ExpectGold(900'000 + result);
    EXPECT_NE(TextOf("bankerName"), Me().nickName);
    EXPECT_TRUE(Has("Qiangbanker"));
    EXPECT_TRUE(Has("chipBar"));
}

TEST_F(Niuniu, EachPhaseCanBeEnteredAndLeftInMidAnimation) {
    PrepareTable([](practice::NiuniuTable& table) {
        table.SkipPhase();
        // The bet is laid before the client is told the table's state, so its sum must come from
        // that state and not from a bet message. Index 2 here is area 3 in the UI.
        table.PlaceBet(*table.Queue().back(), 2, 10'000);
    });
    SitDown(200'000'000);
    EXPECT_EQ(TextOf("timeImg"), "下注时间");
    Until([&] { return TextOf("Areas/3/allScore") == GameUtils::MoneyToNum(Table().Totals()[2]); });
    Click("PledgeIndex6");
    Click("Areas/4");
    Wait("userHeadView/1000wan");
    Shot("niuniu-big-bet", 0.3);
    Leave();

    PrepareTable([](practice::NiuniuTable& table) {
        table.SkipPhase();
        table.SkipPhase();
    });
    EnterFromPanel();
    EXPECT_EQ(TextOf("timeImg"), "结算时间");
    EXPECT_FALSE(Has("chipBar"));
    SkipToBetting();
    Click("PledgeIndex6");
    Click("Areas/1");
    Wait("userHeadView/1000wan");
    SkipToEnd();
    Pass(4);
    Leave();
    // Waiting on in the hall gives anything the table left running time to show itself, such as
    // its music coming back.
    Pass(15);
    EXPECT_EQ(AudioMgr::CurrBackMusic(), AudioConfig::HallMusic);
    ExpectLedgerShown();
}

TEST_F(Niuniu, OddMessagesAndARoundWithoutABankerDoNoHarm) {
    SitDown();
    SkipToBetting();
    Pass(3);
    for (practice::Player* robot : Table().Robots()) robot->account.SetBalance(practice::Asset::Gold, 0);
    // The valid areas are 1 to 4, so these lie just below, just above and far beyond the range.
    for (const uint8_t area : {0, 5, 255}) {
        Push(SUB_S_PLACE_JETTON,
             CMD_S_PlaceJetton{.wChairID = MyChair().chair, .cbJettonArea = area, .lJettonScore = 100});
    }
    // There are six seats, 0 to 5, so index 6 is one past the last.
    Push(SUB_S_OCCUPYSEAT, CMD_S_OccupySeat_result{.cbOccupySeatIndex = 6});
    // A taken seat hides its empty picture; a seat left empty drops its player at once and shows it again slowly.
    EXPECT_EQ(SeatAlphas(0), std::pair(0.f, 1.f));
    Push(SUB_S_UPDATE_OCCUPYSEAT, CMD_S_UpdateOccupySeat{.wOccupySeatChairIDArray = {99, 99, 99, 99, 99, 99}});
    EXPECT_LT(SeatAlphas(0).first, 0.5f);
    EXPECT_EQ(SeatAlphas(0).second, 0);
    Pass(0.5);
    EXPECT_EQ(SeatAlphas(0), std::pair(1.f, 0.f));
    EmptyASeatTwice();
    Push(SUB_S_CHANGE_BANKER, CMD_S_ChangeBanker{.wBankerUser = INVALID_CHAIR});
    EXPECT_EQ(TextOf("bankerName"), "无人坐庄");
    // Without a banker the head stays in view here, while the car race hides it.
    EXPECT_TRUE(Has("headRoot"));

    CMD_S_GameEnd end{.cbTimeLeave = 15};
    // Neither the card value nor the type is one that a deal uses, and the client still has to
    // finish showing the result.
    end.cbTableCardArray[1].fill(0xFF);
    end.cbTableCardType.fill(static_cast<emCardType>(200));
    Push(SUB_S_GAME_END, end);
    See("bankerLine", "无人坐庄");
    // With no banker the chips stay on the table through the result, and the free message has to
    // clear them.
    EXPECT_GT(LyingChips(), 0);
    Push(SUB_S_GAME_FREE, CMD_S_GameFree{.cbTimeLeave = 5});
    EXPECT_EQ(LyingChips(), 0);
    EXPECT_EQ(TextOf("bankerName"), "无人坐庄");
}

TEST_F(Niuniu, ADelayedBetIsSummedWhenDueAndNeverInTheNextRound) {
    SitDown();
    // Robots without gold lay no bets, so the total shows the pushed bet alone. The banker keeps
    // his gold.
    for (practice::Player* robot : Table().Robots()) {
        if (robot != Table().Banker()) robot->account.SetBalance(practice::Asset::Gold, 0);
    }
    SkipToBetting();
    const CMD_S_PlaceJetton bet{
        .wChairID = Table().Seats()[0], .cbJettonArea = 2, .lJettonScore = 1000, .wDelay = 2000};
    Push(SUB_S_PLACE_JETTON, bet);
    // The delay is in milliseconds: at 1.5 seconds the bet is not yet counted, and at 2.5 seconds
    // it is.
    Pass(1.5);
    EXPECT_EQ(TextOf("totalBet"), "0");
    Pass(1);
    EXPECT_EQ(TextOf("totalBet"), "1000");

    Push(SUB_S_PLACE_JETTON, bet);
    // The skip reaches the next round's betting before the delay has run out. The wait then passes
    // the due time, and the old bet must appear neither in the sum nor as a chip.
    SkipToBetting();
    Pass(3);
    EXPECT_EQ(TextOf("totalBet"), "0");
    EXPECT_EQ(LyingChips(), 0);
}

TEST_F(Niuniu, PanelsShowThePlayersAndTheRules) {
    SitDown();
    const practice::Account& seated = Table().AtChair(Table().Seats()[4])->account;
    Click("Chair4");
    EXPECT_EQ(TextOf("pp_Name"), seated.nickName);
    EXPECT_EQ(TextOf("pp_ID"), "ID:" + std::to_string(seated.userId));
    Shot("player-info");
    Touch({20, 20});
    Gone("pp_Name");

    Click("PlaysListButton");
    See("playsListView", Me().nickName);
    Shot("table-players");
    Me().SetBalance(practice::Asset::Gold, 12'345'678);
    // The list is open while the new score arrives, so its row has to change in place; opening it
    // again checks that the score was kept.
    Table().PushScore(MyChair());
    See("playsListView", "12345678");
    Click("ClosePlaysListView");
    Click("PlaysListButton");
    See("playsListView", "12345678");
    Drag("playsListViewList", {0, 300});
    // The list must really have been scrolled, or the later check that it opens at the top would
    // prove nothing.
    ASSERT_GT(Find<ListView>("playsListViewList").Offset().y, 0);
    Click("ClosePlaysListView");

    // The history leaves its buttons in reach: its own toggles it, and the player list takes its place from the top.
    Click("GameRecord");
    Wait("gameRecordView");
    ASSERT_TRUE(CanClick("GameRecord"));
    Click("GameRecord");
    EXPECT_FALSE(Has("gameRecordView"));
    Click("GameRecord");
    Wait("gameRecordView");
    ASSERT_TRUE(CanClick("PlaysListButton"));
    Click("PlaysListButton");
    Wait("playsListView");
    EXPECT_FALSE(Has("gameRecordView"));
    EXPECT_EQ(Find<ListView>("playsListViewList").Offset(), Vec2(0));
    Click("ClosePlaysListView");
    EXPECT_FALSE(Has("gameRecordView"));
    Click("SettingButton");
    Shot("table-menu");
    // The pause lets earlier click sounds run out, so the count of 1 belongs to the closing click.
    Pass(1);
    Click("ColseSettingList");
    EXPECT_EQ(AudioMgr::PlayingCount(AudioConfig::NiuNiu_Click), 1);
    Gone("ColseSettingList");
    Click("SettingButton");
    Click("SetGameRule");
    Shot("niuniu-rules");
    Click("CloseRuleView");
    Click("SettingButton");
    Click("SettingView");
    Click("settingView/volume");
    // A click lands in the middle of the slider, hence half volume with a little tolerance.
    EXPECT_NEAR(AudioMgr::GetVoice(AudioMgr::AudioType::back), 0.5f, 0.02f);
    Shot("table-settings");
}

}  // namespace
}  // namespace tidehall
