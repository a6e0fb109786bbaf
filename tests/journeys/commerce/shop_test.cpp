/*
 * Plays the shop, the VIP window, the month card and the first gift from the hall, including a
 * server that stays silent and a logout with windows open. Purchases are followed from the button
 * through payment or confirmation to the award, and then checked against the practice ledger.
 * Counts of the requests sent show when a window used the cache instead of asking the server, so a
 * test must not open a window more often than its counts allow.
 */
#include "app/boot/game_mgr.h"
#include "hall/commerce/common/commerce_cache.h"
#include "journeys/commerce/commerce_journey.h"

namespace tidehall {
namespace {

using enum GoodsType;

class Shop : public CommerceJourney {
protected:
    // Returns only when the packs are there, as they come with the server's answer; the tests can
    // then press them directly.
    void OpenShop() {
        Click("UIHall/goldAdd");
        Wait("UILShop/pack");
    }
};

TEST_F(Shop, GoldPackRaisesTheVipLevelAndHasItsBonusOnce) {
    // Has to be set before the login. This profile starts with 10'000 gold and nothing paid, hence
    // 460'000 after an award of 450'000.
    options.profile = PracticeProfile::New;
    LogIn();
    OpenShop();
    See("UILShop/sliderText", "0/10");
    Shot("UILShop_gold");
    Click("UILShop/￥30");
    Shot("UILShop_pay");
    Click("UILShop/weiXinBtn");
    Wait("UIShowAwardWindow");
    Shot("UIShowAwardWindow", 0.9);
    EXPECT_EQ(ReceiveAward(), (Goods{{Gold, 450'000}}));
    EXPECT_FALSE(Has("UILShop"));
    EXPECT_EQ(Me().Gold(), 460'000);
    ExpectLedgerShown();

    EXPECT_EQ(TextOf("vipshengji/grade"), "1");
    EXPECT_EQ(Count("vipshengji/UIGoodsItem"), 3);
    Shot("vipshengji", 0.9);
    Gone("vipshengji");

    OpenShop();
    // The second visit is served from the cache. The cached pack still names its bonus of 150'000,
    // but the window shows 0 because the bonus has been used.
    EXPECT_EQ(Asked(SUB_GP_Shop_GetShopMessage_Client_Request), 1u);
    EXPECT_EQ(TextOf("UILShop/pack#1/awardCount"), "0");
    EXPECT_EQ(CommerceCache::Instance().shop.data.arrvShopItem[1].llFirstAwardNumber, 150'000);

    Click("UILShop/vipTeQuan_Btn");
    // The 30 paid count towards the 50 of the next level, so the first level is unlocked and the
    // second is not.
    See("UIVIPTeQuan/sliderText", "30/50");
    EXPECT_FALSE(Has("UIHall"));
    EXPECT_FALSE(Has("UIVIPTeQuan/level#0/lockImg"));
    EXPECT_TRUE(Has("UIVIPTeQuan/level#1/lockImg"));
    Shot("UIVIPTeQuan", 0.8);
    Drag("UIVIPTeQuan/dl", {-500, 0});
    Drag("UIVIPTeQuan/dl", {-500, 0});
    Wait("UIVIPTeQuan/moreMoneyImage");
    Shot("UIVIPTeQuan_top", 1.5);
    LeaveBy("UIVIPTeQuan/back");
}

TEST_F(Shop, PropsCostDiamondsAndLeavingOffersTheFirstGift) {
    Me().SetBalance(Asset::Diamonds, 60);
    const int64_t furies = Me().Balance(Asset::Fury);
    LogIn();
    OpenShop();
    Click("UILShop/diamondPanel");
    Shot("UILShop_diamonds");
    Click("UILShop/propPanel");
    Shot("UILShop_props");

    // A typed count of 000 turns into 999, far more than 60 diamonds can pay for.
    Type("UILShop/prop#1/awardCount", "000");
    See("UILShop/prop#1/awardCount", "999");
    Click("UILShop/prop#1/bayBtn");
    Answer("钻石不足，无法购买");

    // Changing the panel and coming back sets the count to 1 again. It cannot go below that, so
    // one press down and two up give 3, and these cost the whole 60 diamonds, 20 each.
    Click("UILShop/goldPanel");
    Click("UILShop/propPanel");
    Click("UILShop/prop#1/subBtn");
    Click("UILShop/prop#1/addBtn");
    Click("UILShop/prop#1/addBtn");
    Click("UILShop/prop#1/bayBtn");
    Shot("UILShop_confirm");
    Answer("个狂暴道具");
    EXPECT_EQ(ReceiveAward(), (Goods{{Fury, 3}}));
    EXPECT_EQ(Me().Balance(Asset::Fury), furies + 3);
    EXPECT_EQ(Me().Diamonds(), 0);

    LeaveBy("UILShop/_Close");
    Wait("UIFirstPay");
}

TEST_F(Shop, SilentServerIsAskedAgainAndTheListMayComeLast) {
    LogIn();
    Hall().Refuse(MDM_GP_CUSTOM, SUB_GP_Shop_GetShopMessage_Client_Request);
    Hall().Refuse(MDM_GP_CUSTOM, SUB_GP_Shop_GetGamerShop_Client_Request);
    // The shop reads its opening tab from here, so this is set before the window opens.
    UserData::Instance().shopOpenWhat = ShopTab::Diamonds;
    OpenFromHall("UILShop");
    Wait("UIMessageBox");
    Hall().Restore(MDM_GP_CUSTOM, SUB_GP_Shop_GetGamerShop_Client_Request);
    Answer("当前网络状态不佳");
    // Only one of the two answers has arrived: the tabs are there, the packs are not. Once the
    // other request is restored, the list appears without a further press.
    Wait("UILShop/tabs");
    EXPECT_FALSE(Has("UILShop/pack"));
    Hall().Restore(MDM_GP_CUSTOM, SUB_GP_Shop_GetShopMessage_Client_Request);
    See("UILShop", "6480钻石");

    Hall().Refuse(MDM_GP_CUSTOM, SUB_GP_PurchaseShopProp_Client_Request);
    Click("UILShop/propPanel");
    Click("UILShop/prop#0/bayBtn");
    Answer("个召唤道具");
    // Declining the retry gives up the purchase and the shop with it, and the hall must still
    // match the ledger.
    Answer("网络连接失败，是否重试", "取消");
    WaitForHall();
    EXPECT_FALSE(Has("UILShop"));
    ExpectLedgerShown();
}

TEST_F(Shop, RetryBoxIsHarmlessOnceItsWindowHasGone) {
    LogIn();
    Hall().Refuse(MDM_GP_CUSTOM, SUB_GP_Shop_GetGamerShop_Client_Request);
    OpenFromHall("UILShop");
    Wait("UIMessageBox");
    // Closes the shop beneath its box. Confirming the retry must then send nothing: the count
    // stays at the one request that was refused.
    WindowMgr::GetUIByName("UILShop")->Close();
    Answer("当前网络状态不佳");
    EXPECT_EQ(Asked(SUB_GP_Shop_GetGamerShop_Client_Request), 1u);
}

TEST_F(Shop, LogoutClosesEverythingAndForgetsWhatWasCached) {
    LogIn();
    OpenShop();
    WindowMgr::CreateUIByName("Email/UILEmail");
    Click("UILEmail/mail#0");
    // The mail's goods show that its text has arrived, so there is something cached for the logout
    // to forget.
    Wait("UIEmailMessage/UIGoodsItem");
    UIShowAwardWindow::Show(Goods{{Gold, 1}, {Lock, 2}});
    GameMgr::Instance().LoginOut();

    LogIn();
    EXPECT_TRUE(CommerceCache::Instance().mailTexts.empty());
    OpenShop();
    // Counted over both logins: a second request means that the shop list was forgotten too.
    EXPECT_EQ(Asked(SUB_GP_Shop_GetShopMessage_Client_Request), 2u);
}

TEST_F(Shop, SecondFingerPressesNothing) {
    LogIn();
    OpenShop();
    const Vec2 packButton = PointOf("UILShop/￥6");
    // While another finger is down, a touch on the pack must not open the payment; after it is
    // lifted, the same touch does.
    Input::Instance().PressFinger(PointOf("UILShop/vipStrip"), 1);
    Touch(packButton);
    EXPECT_FALSE(Has("UILShop/payPanel"));
    Input::Instance().LiftFinger(PointOf("UILShop/vipStrip"), 1);
    Step(2);
    Touch(packButton);
    Wait("UILShop/payPanel");
}

TEST_F(Shop, ReviewModeCreditsThePackOnTheClientAlone) {
    // Set before the login. The pack is then credited without the payment panel and without a
    // purchase request.
    Server().Get<practice::Lobby>().reviewMode = true;
    LogIn();
    OpenShop();
    Click("UILShop/￥6");
    Answer("充值了600金币");
    // The ledger knows nothing of the 90'000, so this test cannot end with LeaveBy, which expects
    // the hall to match it.
    EXPECT_EQ(UserData::Instance().Gold(), Me().Gold() + 90'000);
    EXPECT_EQ(Asked(SUB_GP_Purchase_Success_Client_Request), 0u);
    EXPECT_FALSE(Has("UILShop/payPanel") || Has("UILShop/monthCardBtn"));
}

TEST_F(Shop, MonthCardIsBoughtAndPaysOnceADay) {
    const int64_t gold = Me().Gold();
    LogIn();
    Click("UIHall/monthCard_Btn");
    See("UIMonthCard/countTime", "无月卡");
    Shot("UIMonthCard", 1);
    Click("UIMonthCard/Get");
    Click("UIMonthCard/zhiFuBaoBtn");
    Answer("购买月卡成功");
    See("UIMonthCard/countTime", "贵族倒计时：");
    Pass(1);

    Click("UIMonthCard/Get");
    EXPECT_EQ(ReceiveAward(), (Goods{{Gold, 30'000}, {Diamond, 10}, {Freeze, 5}, {Lock, 5}}));
    EXPECT_EQ(Me().Gold(), gold + 30'000);
    // Tells the client again that today's award is taken. Get must then lead to the payment panel,
    // not to a second award.
    Hall().Broadcast(MDM_GP_CUSTOM, SUB_GP_MonthCardComplete_Server_Response,
                     CMD_GP_MonthCard_AllMessage{.b_IsCompleteGet = 1});
    Click("UIMonthCard/Get");
    Click("UIMonthCard/closePay");
    LeaveBy("UIMonthCard/closeBtn");

    // Within the hour the card is shown as it was last told, claim taken.
    const size_t asked = Asked(SUB_GP_MonthCard_Client_Request);
    Click("UIHall/monthCard_Btn");
    Click("UIMonthCard/Get");
    Wait("UIMonthCard/payPanel");
    EXPECT_EQ(Asked(SUB_GP_MonthCard_Client_Request), asked);
    Click("UIMonthCard/closePay");
    LeaveBy("UIMonthCard/closeBtn");
    EXPECT_EQ(Asked(SUB_GP_MonthCardComplete_Client_Request), 1u);
}

TEST_F(Shop, FirstGiftIsSoldOnce) {
    LogIn();
    Click("UIHall/firstPay_Btn");
    Shot("UIFirstPay", 1);
    Click("UIFirstPay/Get");
    // Closing the payment without paying must leave the gift on offer.
    Click("UIFirstPay/closePay");
    Click("UIFirstPay/Get");
    Click("UIFirstPay/weiXinBtn");
    EXPECT_EQ(ReceiveAward(), (Goods{{Lock, 20}, {Gold, 188'000}, {Diamond, 88}}));
    EXPECT_FALSE(Has("UIFirstPay/Get"));
    LeaveBy("UIFirstPay/closeBtn");

    WindowMgr::CreateUIByName("UIFirstPay");
    Wait("UIFirstPay/Get");
    // Opened again, the window has its button back, but it cannot be pressed, and this is known
    // without asking the server a second time.
    EXPECT_FALSE(CanClick("UIFirstPay/Get"));
    EXPECT_EQ(Asked(SUB_GP_FirstPurchaseSearch_Client_Request), 1u);
}

}  // namespace
}  // namespace tidehall
