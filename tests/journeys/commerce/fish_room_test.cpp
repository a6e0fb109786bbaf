#include "journeys/fish/fish_journey.h"

namespace tidehall {
namespace {

// The same windows open over a fish room, where they must bring no hall back and what they grant must reach the seat.
class CommerceInRoom : public FishJourney {
protected:
    void ExpectBackAtTheSeat(Where where = Where::current()) {
        Gone("UIShowAwardWindow", where);
        ExpectSeatsMatchLedger(where);
        Until([this] { return My().Diamond() == Me().Diamonds(); }, where);
        EXPECT_FALSE(Has("UIHall"));
    }
};

TEST_F(CommerceInRoom, GoldAndPropsAreBought) {
    EnterFishRoom();
    const int64_t gold = Me().Gold();
    Click("UIGame/shop");
    Click("UILShop/￥30");
    Click("UILShop/weiXinBtn");
    Wait("UIShowAwardWindow");
    Shot("room-award", 1);
    ExpectBackAtTheSeat();
    EXPECT_GT(Me().Gold(), gold);

    const int summons = My().GetPropValue(FishPropType::PropCall);
    Click("UIGame/shop");
    Click("UILShop/道具");
    Shot("room-shop");
    Click("UILShop/购买");
    Click("UIMessageBox/确定");
    Wait("UIShowAwardWindow");
    ExpectBackAtTheSeat();
    EXPECT_EQ(My().GetPropValue(FishPropType::PropCall), summons + 1);

    Click("UILShop/vipTeQuan_Btn");
    Click("UIVIPTeQuan/back");
    Gone("UIVIPTeQuan");
    ExpectBackAtTheSeat();
}

TEST_F(CommerceInRoom, TheMonthCardUnlocksAutoFireAtOnce) {
    EnterFishRoom();
    Click("UIGame/autoSkill");
    Click("UIMonthCard/Get");
    Click("UIMonthCard/weiXinBtn");
    Click("UIMessageBox/确定");
    See("UIMonthCard/countTime", "贵族倒计时：");
    Click("UIMonthCard/Get");
    Wait("UIShowAwardWindow");
    ExpectBackAtTheSeat();
    Click("UIMonthCard/closeBtn");
    Click("UIGame/autoSkill");
    Until([] { return My().AutoFire(); });
}

TEST_F(CommerceInRoom, TheDrawIsPaidFromTheSeat) {
    EnterFishRoom();
    WindowMgr::CreateUIByName("UILuckyLottor");
    Click("UILuckyLottor/StartLottor");
    Wait("UIShowAwardWindow");
    Gone("UIShowAwardWindow");
    Click("UILuckyLottor/Back");
    Gone("UILuckyLottor");
    ExpectBackAtTheSeat();
}

}  // namespace
}  // namespace tidehall
