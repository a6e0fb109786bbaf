/*
 * Plays the shop, month card, skin and draw windows over a running fish room and checks that what
 * they grant arrives at the seat. The tests that need a missing skin or a given paid total change
 * the practice player before EnterFishRoom. After that they press buttons of the room and its
 * windows, and compare the client's seat with the practice ledger.
 */
#include "journeys/fish/fish_journey.h"
#include "net/protocol/records/fish_play.h"
#include "practice/fish/fish_record.h"

namespace tidehall {
namespace {

// The same windows open over a fish room, where they must bring no hall back and what they grant must reach the seat.
class CommerceInRoom : public FishJourney {
protected:
    // Both callers do this before entering the room, so a cannon that the seat holds later has
    // been granted in between.
    void TakeSkinAway(int skin) { Me().State<practice::FishRecord>().skinEnds.at(skin) = 0; }

    // The popup has to be gone before the seats are compared. The diamonds are waited for, since
    // they may arrive later than the popup closes, while the hall is checked once, at the end.
    void ExpectBackAtTheSeat(Where where = Where::current()) {
        Gone("UIShowAwardWindow", where);
        ExpectSeatsMatchLedger(where);
        Until([this] { return My().Diamond() == Me().Diamonds(); }, where);
        EXPECT_FALSE(Has("UIHall"));
    }
};

TEST_F(CommerceInRoom, GoldAndPropsAreBoughtAndTheVipLevelBringsItsSkin) {
    Me().paidTotal = 199'000;
    EnterFishRoom();
    EXPECT_FALSE(My().HaveCannon(3));
    const int64_t gold = Me().Gold();
    Click("UIGame/shop");
    Click("UILShop/￥30");
    Click("UILShop/weiXinBtn");
    Wait("UIShowAwardWindow");
    Shot("room-award", 1);
    ExpectBackAtTheSeat();
    EXPECT_GT(Me().Gold(), gold);
    EXPECT_TRUE(My().HaveCannon(3));
    Click("vipshengji/receive");

    // Read after the gold purchase, so that the difference of one comes from the prop purchase
    // alone.
    const int summons = My().GetPropValue(FishPropType::PropCall);
    Click("UIGame/shop");
    Click("UILShop/道具");
    Shot("room-shop");
    Click("UILShop/购买");
    Click("UIMessageBox/确定");
    Wait("UIShowAwardWindow");
    ExpectBackAtTheSeat();
    EXPECT_EQ(My().GetPropValue(FishPropType::PropCall), summons + 1);

    // The shop is still open beneath the award, so its VIP button is pressed without opening it
    // anew.
    Click("UILShop/vipTeQuan_Btn");
    Click("UIVIPTeQuan/back");
    Gone("UIVIPTeQuan");
    ExpectBackAtTheSeat();
}

TEST_F(CommerceInRoom, TheMonthCardUnlocksAutoFireAndItsSkinAtOnce) {
    TakeSkinAway(1);
    EnterFishRoom();
    Click("UIGame/autoSkill");
    Click("UIMonthCard/Get");
    Click("UIMonthCard/weiXinBtn");
    Click("UIMessageBox/确定");
    See("UIMonthCard/countTime", "贵族倒计时：");
    // The same button that led to the payment now claims the day's award, because the card has
    // been bought.
    Click("UIMonthCard/Get");
    Wait("UIShowAwardWindow");
    ExpectBackAtTheSeat();
    Click("UIMonthCard/closeBtn");
    Click("UIGame/autoSkill");
    Until([] { return My().AutoFire(); });
    EXPECT_TRUE(My().HaveCannon(1));
}

TEST_F(CommerceInRoom, TheSkinPanelLeadsToTheDrawWhichTheSeatPays) {
    TakeSkinAway(2);
    EnterFishRoom();
    Click("UIGame/jianTou");
    Pass(1);
    Click("UIGame/skins");
    Shot("room-skins");
    Click("UIEmplacement/GoUI");
    Click("UILuckyLottor/StartLottor");
    Wait("UIShowAwardWindow");
    // Nobody presses receive here; the popup closes by itself.
    Gone("UIShowAwardWindow");
    Click("UILuckyLottor/Back");
    Gone("UILuckyLottor");
    ExpectBackAtTheSeat();
}

// Level-ups are told to the whole table; only the own one is celebrated, one level above the wire's.
TEST_F(CommerceInRoom, OnlyTheOwnLevelUpIsCelebrated) {
    EnterFishRoom();
    const practice::Player& robot = *Table().AddRobot();
    Pass(0.5);
    // The robot's message goes first, so a celebration wrongly opened for it would still be
    // counted below.
    Table().Broadcast(MDM_GF_GAME, SUB_S_USR_LEL_UP, CMD_S_UsrLelUp{.wChair = robot.chair, .byLel = 30});
    Table().Broadcast(MDM_GF_GAME, SUB_S_USR_LEL_UP,
                      CMD_S_UsrLelUp{.wChair = MySeat().chair, .byLel = 12, .dwAwDo = 5, .vAwProp = {.Torpedo = 1}});
    Wait("renwushengji");
    Pass(0.5);
    EXPECT_EQ(Count("renwushengji"), 1);
    EXPECT_EQ(TextOf("renwushengji/grade"), "13");
    // Two awards are non-zero in the message, 5 in dwAwDo and 1 Torpedo, which makes two items.
    EXPECT_EQ(Count("renwushengji/UIGoodsItem"), 2);
    EXPECT_EQ(UserData::Instance().CustomUserData.nUserLevel, 12);
    Gone("renwushengji");
}

}  // namespace
}  // namespace tidehall
