/*
 * Buys goods through the client's purchase path against a practice hall that sells three kinds at
 * one price, and checks what is shown, what is booked and what is refused. SetUp puts the offers
 * in place and logs in, Buy places an order and gives it time to finish, and the award hook keeps
 * the goods last shown. The last test leaves purchases aside and follows a hall request that gets
 * no answer.
 */
#include "app/account/purchase.h"

#include <gmock/gmock.h>

#include "app/dialogs/ask.h"
#include "app/feature_hooks.h"
#include "app/host/desktop_host.h"
#include "app/host/zephra_sdk.h"
#include "framework/windows/ui_net_loading.h"
#include "journeys/hall_journey.h"
#include "practice/hall/purchases.h"

namespace tidehall {
namespace {

constexpr int64_t kPrice = 600;
// Larger than 32 bits can hold (4,294,967,295), so an amount cut short on its way would show up in
// the checks.
constexpr int64_t kGold = 5'000'000'000;

class HallRequests : public HallJourney {
protected:
    // Each kind credits the same gold when its offer is carried out, so a test can tell from the
    // balance how often that happened.
    void SetUp() override {
        for (const auto kind : {GoodsTypeOrder_Gold, GoodsTypeOrder_FirstGift, GoodsTypeOrder_MonthCard}) {
            Server().Get<practice::Purchases>().Sell(kind, [](practice::Account&, int) {
                return practice::Offer{kPrice, [](practice::Account& to) { to.Credit(practice::Asset::Gold, kGold); }};
            });
        }
        LogIn();
        FeatureHooks::Instance().ShowAward.Add(&test, [this](const std::vector<GoodsData>& goods) { shown = goods; });
    }

    // The price can be set apart from the hall's to provoke a refusal. The half second lets the
    // payment and the hall's answer come in before the caller checks.
    void Buy(CommonRMB_Shop_PayType_Enum payType, CommonRMB_Shop_GoodsTypeOrder_Enum kind, int64_t price = kPrice) {
        Purchase::Instance().RepuestPurchase(payType, price, kind, 0, kGold);
        Pass(0.5);
    }

    Owner test;
    // Holds the latest award only, since each one overwrites the one before.
    std::vector<GoodsData> shown;
};

TEST_F(HallRequests, APurchaseIsPaidShownAndBookedOnce) {
    const int64_t before = Me().Gold();
    Buy(PayType_WeiXin, GoodsTypeOrder_Gold);
    EXPECT_THAT(shown, testing::ElementsAre(GoodsData{GoodsType::Gold, kGold}));
    // A payment result with no order waiting for it. The gold must stay at one kGold above the
    // start, not two.
    ZEPHRASDK::Instance().ReceiveWeiXinPay("again");
    ExpectLedgerShown();
    EXPECT_EQ(Me().Gold(), before + kGold);
    EXPECT_FALSE(Logged("practice-paid"));

    Buy(PayType_AliPay, GoodsTypeOrder_FirstGift);
    // The first gift shows three goods, although the practice offer credits gold alone.
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(UserData::Instance().CustomUserData.bIsFirstPurchase, 1);

    Buy(PayType_AliPay, GoodsTypeOrder_MonthCard);
    See("购买月卡成功");
}

TEST_F(HallRequests, NothingIsBoughtAtAWrongPriceOrWithoutAPayment) {
    const int64_t before = Me().Gold();
    // Comes before any order, so it must not be passed on to the hall as a payment.
    ZEPHRASDK::Instance().ReceiveAliPay("unasked");
    // The hall sells at 600, so an order at 1 is turned down before anything is paid.
    Buy(PayType_WeiXin, GoodsTypeOrder_Gold, 1);
    See("商品价格已变动");
    // This host offers no WeChat payment, so even the right price leads to a message.
    ZEPHRASDK::Instance().SetHost(std::make_unique<DesktopHost>());
    Buy(PayType_WeiXin, GoodsTypeOrder_Gold);
    See("不支持微信支付");

    // Covers all three attempts together: not one may have reported a paid purchase.
    EXPECT_EQ(Server().Hall().CountRequests(MDM_GP_CUSTOM, SUB_GP_PurchaseShopRMBSuccessBack_Client_Request), 0u);
    EXPECT_EQ(Me().Gold(), before);
}

TEST_F(HallRequests, AWrongCredentialGetsNoAnswerAndThePlayerMayRetryOrGiveUp) {
    // Any window will do here; it owns both the question and the listener, and closes when the
    // player gives up.
    const Handle<UIBase> window = WindowMgr::CreateUIByName("UIUserAgreement");
    int answers = 0;
    const auto ask = [&] { AskHall(window.Get(), kShortWait, MDM_GP_CUSTOM, SUB_GP_FirstPurchase_Client_Request); };
    ListenForAnswer(window.Get(), MDM_GP_CUSTOM, SUB_GP_FirstPurchase_Server_Response, [&] { ++answers; });

    // The hall leaves a request with a wrong credential unanswered, so the client runs into its
    // short wait. The right value is kept for the retry.
    const std::string credential = std::exchange(Me().credential, "changed");
    ask();
    See(kNetErrorStr);
    Me().credential = credential;
    // The sure button sends the same question again, now with the right credential, and so brings
    // exactly one answer.
    Click("UIMessageBox/SureButton");
    Gone("UIMessageBox");
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(UINetLoading::IsLoading());

    Me().credential = "changed";
    ask();
    // Cancelling gives up the question and takes the asking window along.
    Click("UIMessageBox/CancelButton");
    Gone("UIUserAgreement");
}

}  // namespace
}  // namespace tidehall
