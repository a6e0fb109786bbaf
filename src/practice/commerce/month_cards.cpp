/*
 * Sells a 30-day card through Purchases and pays its daily award on request. Two values decide
 * everything: the card's end time on the account and the day of the last claim. IsAwardWaiting
 * combines them for both the red point and OnClaim, so the hint and the actual claim agree.
 */
#include "practice/commerce/month_cards.h"

#include <algorithm>

#include "practice/commerce/calendar.h"
#include "practice/fish/fish_record.h"
#include "practice/hall/purchases.h"

namespace tidehall::practice {
namespace {

constexpr uint32_t kPriceInFen = 2800;
constexpr int64_t kCardSeconds = 30 * kDaySeconds;
constexpr int kCardSkin = 1;

struct LastClaim {
    // No present day has the number -1, so an account that has never claimed can do so at once.
    int64_t day = -1;
};

bool IsAwardWaiting(Account& account) {
    return account.HasMonthCard() && account.State<LastClaim>().day != DayNumber();
}

CMD_GP_MonthCard_AllMessage CardOf(Account& account) {
    return {.b_IsGetPermission = account.HasMonthCard(),
            .b_IsAutoCannon = account.HasMonthCard(),
            .b_IsCompleteGet = account.State<LastClaim>().day == DayNumber(),
            .n_TimeDataline = account.monthCardEnd,
            .n_SentGoldCount = 30'000,
            .n_SentDiamondCount = 10,
            .n_SentGoodsFreezeCount = 5,
            .n_SentGoodsLockCount = 5,
            .n_AddRedBaoCount = 2,
            .n_MonthCardPrice = kPriceInFen};
}

void Extend(Account& buyer) {
    // Buying early loses no time: with 10 days left, the card then runs for 40. A lapsed card
    // starts from now instead of from its old end.
    buyer.monthCardEnd = std::max(buyer.monthCardEnd, Clock::Current().UnixSeconds()) + kCardSeconds;
    buyer.State<FishRecord>().GrantSkin(kCardSkin, kCardSeconds);
}

}  // namespace

MonthCards::MonthCards(Server& server) {
    server.Get<Purchases>().Sell(GoodsTypeOrder_MonthCard, [](Account&, int) { return Offer{kPriceInFen, Extend}; });
    Lobby& lobby = server.Get<Lobby>();
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_MonthCard_Client_Request, &MonthCards::OnQuery);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_MonthCardComplete_Client_Request, &MonthCards::OnClaim);
    lobby.OnFillRedPoints.Add(this, [](Account& account, CMD_GP_ShowRedPoint_Message& points) {
        // The field means that nothing is left to collect, hence the negation. It also holds for
        // accounts without a card.
        points.isMonthGiftComplete = !IsAwardWaiting(account);
    });
}

void MonthCards::OnQuery(Session& session, Account& account) {
    session.Send(MDM_GP_CUSTOM, SUB_GP_MonthCard_Server_Response, CardOf(account));
}

void MonthCards::OnClaim(Session& session, Account& account) {
    if (!IsAwardWaiting(account))
        return Lobby::Refuse(session, CommonErrorMessage_MonthComplete, "没有可领取的月卡福利");
    // The day is recorded before CardOf builds the answer, so that the answer already shows the
    // award as collected. A second claim on the same day is then refused above.
    account.State<LastClaim>().day = DayNumber();
    const CMD_GP_MonthCard_AllMessage card = CardOf(account);
    // The answer goes first: the client adds the award to its own figures, which a later balance then replaces.
    session.Send(MDM_GP_CUSTOM, SUB_GP_MonthCardComplete_Server_Response, card);
    // The amounts come from the message just sent, so what is shown and what is credited can't
    // drift apart.
    account.Credit(Asset::Gold, card.n_SentGoldCount);
    account.Credit(Asset::Diamonds, card.n_SentDiamondCount);
    account.Credit(Asset::Freeze, card.n_SentGoodsFreezeCount);
    account.Credit(Asset::Lock, card.n_SentGoodsLockCount);
}

}  // namespace tidehall::practice
