/*
 * Plays car-race rounds through the client's UI against a practice server and checks that what is
 * shown agrees with what is booked. A test seats the player, fixes the outcome through nextSlot,
 * moves through the free, betting and end phases, and compares the gold in the next free phase.
 * nextSlot has to be set before the end phase begins, since it decides where the light stops. Push
 * only broadcasts a message to the client and does not ask the table to change phase.
 */
#include "engine/animation/animator.h"
#include "engine/ui/fade_group.h"
#include "games/hundred/car/ui_mini_car_chairs.h"
#include "journeys/hundred/table_journey.h"
#include "practice/games/car_table.h"

namespace tidehall {
namespace {

using namespace car;
using namespace hundred;

class CarRace : public TableJourney<practice::CarTable, ERoomStateIng::CarRace> {
protected:
    void Leave() {
        Click("OpenSettingView");
        Click("DownExitGame");
        Wait("UISmalGame");
    }

    // A light that has stopped on its slot plays a clip whose name begins with End, so the clip
    // name alone tells it from the others.
    bool LightStaysOn(int slot) {
        return Find<Animator>("logButtonAnim" + std::to_string(slot)).CurrentClip().starts_with("End");
    }
};

TEST_F(CarRace, RoundsAreBetRepeatedAndBookedOnce) {
    SitDown();
    Shot("car-free");
    See("timeImg", "下注");
    Shot("car-start");
    Click("DownBetButton1");
    Click("Areas/0");
    Click("Areas/7");
    See("Areas/7/userScore", "1,000");
    // Each bet is logged as area/amount before it goes out.
    EXPECT_TRUE(Logged("7/1000"));
    Pass(8);
    Shot("car-betting");

    // Slot 7 wins for area 0 and loses the 1,000 on area 7. The own line of 38,000 and the award
    // of 1,000 add up to the 39,000 that is booked.
    Table().nextSlot = 7;
    See("timeImg", "结算");
    Shot("car-chase", 5);
    Wait("Areas/0/winLight");
    Shot("car-stopped");
    See("ownLine", "38000");
    EXPECT_EQ(TextOf("award"), "1000");
    // The label still shows the balance from before the round, because the win is not added while
    // the result is being shown.
    EXPECT_EQ(TextOf("userGold"), std::to_string(kGold));
    EXPECT_EQ(LyingChips(), 0);
    Shot("car-won", 1);
    See("timeImg", "空闲");
    ExpectGold(kGold + 39'000);
    // A repeated free message must not book the same win again.
    Push(SUB_S_GAME_FREE, CMD_S_GameFrees{.cbTimeLeave = 4});
    ExpectGold(kGold + 39'000);

    Click("continueDownBet");
    See("Areas/0/userScore", "1,000");
    // The repeat is logged as 0/0, which names neither the areas nor the amounts it lays.
    EXPECT_TRUE(Logged("0/0"));
    // Slot 6 loses both bets of 1,000, so the gain drops from 39,000 to 37,000.
    Table().nextSlot = 6;
    SkipToEnd();
    See("ownLine", "-2000");
    EXPECT_FALSE(Has("awardView"));
    SkipToFree();
    ExpectGold(kGold + 37'000);
}

TEST_F(CarRace, TheLightStopsOnTheServersSlotInTime) {
    SitDown();
    for (uint8_t slot = 0; slot < kSlotCount; ++slot) {
        SCOPED_TRACE(slot);
        Table().nextSlot = slot;
        SkipToEnd();
        Wait("gameEndView");
        EXPECT_TRUE(LightStaysOn(slot));
        // resultTransition maps the slot to its winning area, and the count below rules out a
        // second lit area.
        EXPECT_TRUE(Has("Areas/" + std::to_string(resultTransition[slot]) + "/winLight"));
        EXPECT_EQ(Count("winLight"), 1);
        SkipToFree();
        EXPECT_FALSE(LightStaysOn(slot));
    }
    Shot("car-history", 1);
}

TEST_F(CarRace, ASeatCountsTheOwnBetsOnceUntilItIsLeft) {
    SitDown(20'000'000);
    Click("Chair5");
    See("Chair5", Me().nickName);
    // The car race seats its players at once, without a fade.
    EXPECT_EQ(Find<FadeGroup>("Chair5/occupant").Alpha(), 1);
    SkipToBetting();
    Click("DownBetButton4");
    for (int i = 0; i < 3; ++i) Click("Areas/5");
    See("Areas/5/userScore", "3,000,000");
    const UIMiniCarChairs& seat = Find<UIMiniCarChairs>("Chair5");
    EXPECT_EQ(seat.PlaceJettonScore(), 3'000'000);
    // Three bets of 1,000,000 do not bring up the mark. Two more on another area raise the seat's
    // sum to 5,000,000, so the sum runs across areas.
    EXPECT_FALSE(Has("Chair5/500wan"));
    for (int i = 0; i < 2; ++i) Click("Areas/6");
    Wait("Chair5/500wan");
    Shot("car-seated");

    Click("Chair5/Down");
    Gone("Chair5/Down");
    // Once the seat is left, a bet still counts on the area, but the seat's own sum stays at 0.
    Click("Areas/5");
    See("Areas/5/userScore", "4,000,000");
    EXPECT_EQ(seat.PlaceJettonScore(), 0);
    EmptyASeatTwice();
}

TEST_F(CarRace, ABetIsRefusedAndThePlayerBanksAndStepsDown) {
    SitDown(150'000);
    SkipToBetting();
    Click("DownBetButton3");
    Click("Areas/4");
    // The first bet leaves 50,000 of 150,000 free, less than the chosen chip of 100,000, so the
    // chip goes dead and the next bet is refused.
    Until([&] { return !CanClick("DownBetButton3"); });
    Click("Areas/4");
    See("金币不够！");
    Click("UIMessageBox/确定");

    Click("UpBankerButton");
    // Slot 6 pays area 4 four to one, so 150,000 becomes 550,000.
    Table().nextSlot = 6;
    SkipToFree();
    ExpectGold(550'000);
    // SkipTo moves on at least one phase, so a call made in the free phase runs a whole round. The
    // player holds the bank after it.
    SkipToFree();
    EXPECT_EQ(TextOf("bankerName"), Me().nickName);
    EXPECT_TRUE(Has("headRoot"));
    Shot("car-banking");
    SkipToBetting();
    EXPECT_FALSE(Has("chipBar"));
    Pass(5);
    Click("DownBankerButton");
    SkipToEnd();
    // Stepping down during betting does not end the bank at once: this round's result still falls
    // to the player.
    const int64_t result = Table().BankerResult();
    SkipToFree();
    ExpectGold(550'000 + result);
    EXPECT_TRUE(Has("UpBankerButton"));
    EXPECT_TRUE(Has("chipBar"));

    Push(SUB_S_CHANGE_BANKER, CMD_S_ChangeBanker{.wBankerUser = INVALID_CHAIR});
    EXPECT_EQ(TextOf("bankerName"), "无人做庄");
    EXPECT_FALSE(Has("headRoot"));
    Shot("car-no-banker", 3);
}

TEST_F(CarRace, ANewVisitForgetsTheRoundThatWasLeft) {
    PrepareTable([](practice::CarTable& table) { table.SkipPhase(); });
    SitDown();
    EXPECT_EQ(TextOf("timeImg"), "下注");
    Click("DownBetButton3");
    Click("Areas/7");
    Table().nextSlot = 14;
    SkipToEnd();
    Pass(3);
    Leave();
    ExpectLedgerShown();

    // This renews the owner of the first hook, so only the new one runs. Two skips lead from the
    // free phase through betting to the end phase.
    PrepareTable([](practice::CarTable& table) {
        table.SkipPhase();
        table.SkipPhase();
    });
    EnterFromPanel();
    EXPECT_EQ(TextOf("timeImg"), "结算");
    EXPECT_EQ(TextOf("Areas/7/userScore"), "0");
    // kSlotCount is one past the last slot, so the client has to get through a result that has no
    // light.
    Push(SUB_S_GAME_END, CMD_S_GameEnds{.cbTimeLeave = 26, .cbTableCardArray = kSlotCount});
    SkipToFree();
    // The 100,000 left on area 7 won four to one at slot 14, and is paid although the player went
    // away.
    ExpectGold(kGold + 400'000);
    Click("OpenSettingView");
    Click("SetGameRule");
    Shot("car-rules");
}

TEST_F(CarRace, ABettingRoundThatIsJoinedShowsItsSums) {
    SitDownWithBetLaid(7, 100'000);
    EXPECT_EQ(TextOf("timeImg"), "下注");
    See("Areas/7/userScore", "100,000");
    Until([&] { return TextOf("Areas/7/allScore") == GameUtils::MoneyToNum(Table().Totals()[7]); });
    Click("DownBetButton3");
    Click("Areas/7");
    // The bet found on joining counts as the player's own, so another 100,000 makes 200,000.
    See("Areas/7/userScore", "200,000");
}

TEST_F(CarRace, TheSystemBankerTakesBets) {
    Owner setup;
    // The rule is set as the table opens, which is earlier than PrepareTable's hook, as that one
    // waits for OnWatch.
    Server().Get<practice::Rooms>().OnTableOpened.Add(
        &setup, [](practice::Table& table) { dynamic_cast<practice::CarTable&>(table).rules.systemBanker = true; });
    SitDown();
    EXPECT_EQ(TextOf("bankerName"), "系统坐庄");
    EXPECT_FALSE(Has("headRoot"));
    for (int round = 1; round <= 2; ++round) {
        SkipToBetting();
        Click("DownBetButton2");
        Click("Areas/3");
        Table().nextSlot = 0;
        SkipToEnd();
        See("ownLine", "-10000");
        SkipToFree();
        // Slot 0 loses the 10,000 each round, leaving 490,000 and then 480,000.
        ExpectGold(kGold - round * 10'000);
        EXPECT_EQ(LyingChips(), 0);
    }
}

}  // namespace
}  // namespace tidehall
