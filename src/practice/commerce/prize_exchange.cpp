/*
 * Trades phone credit for assets or for card codes. OnOpen sends the balance and the price list,
 * OnExchange lets Exchange do the trade and then adds the new balance, and OnRecords shows the
 * past trades. A prize's id is its place in kPrizes plus one, and History stores that id, so
 * reordering the table would change the meaning of old records.
 */
#include "practice/commerce/prize_exchange.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/checked.h"
#include "base/clock.h"

namespace tidehall::practice {
namespace {

struct Prize {
    uint32_t price;
    // With none, the prize is a card.
    std::optional<Asset> asset{};
    int64_t amount = 0;
    bool inStock = true;
};

// By id, from 1, as in the client's TicketMallData.
constexpr Prize kPrizes[] = {{50},
                             {50},
                             {100},
                             {20, Asset::Diamonds, 200},
                             {9, Asset::Gold, 90'000},
                             {25, Asset::Torpedo, 5},
                             {.price = 100, .inStock = false}};

struct History {
    // The latest first.
    std::vector<CMD_GP_Exchange_Record> records;
};

uint32_t HeartsOf(const Account& account) {
    return Saturate<uint32_t>(account.Balance(Asset::PhoneCredit));
}

}  // namespace

PrizeExchange::PrizeExchange(Server& server) : m_random(server.Rng()) {
    Lobby& lobby = server.Get<Lobby>();
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_Exchange_Client_Request, &PrizeExchange::OnOpen);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_ExchangeItem_Client_Request, &PrizeExchange::OnExchange);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_ExchangeRecord_Client_Request, &PrizeExchange::OnRecords);
}

void PrizeExchange::OnOpen(Session& session, Account& account, const CMD_GP_Exchange_Message&) {
    CMD_GP_Exchange_Open offer{.dw_Exchange_Gold = {HeartsOf(account)}};
    // Slot 0 holds the player's balance, so the prizes start at slot 1 and a slot equals its id.
    for (int id = 1; id <= std::ssize(kPrizes); ++id) {
        offer.n_Exchange_Type[id] = id;
        offer.dw_Exchange_Gold[id] = kPrizes[id - 1].price;
    }
    session.Send(MDM_GP_CUSTOM, SUB_GP_Exchange_Server_Response, offer);
}

void PrizeExchange::OnExchange(Session& session, Account& account, const CMD_GP_Exchange_Message& request) {
    CMD_GP_Exchange_Item result = Exchange(account, request.dw_Exchange_Type);
    // Read after the exchange, so that it shows what is left; after a refusal it is the unchanged
    // balance.
    result.dw_Player_Gode = HeartsOf(account);
    session.Send(MDM_GP_CUSTOM, SUB_GP_ExchangeItem_Server_Response, result);
}

CMD_GP_Exchange_Item PrizeExchange::Exchange(Account& account, uint32_t id) {
    // Widened before the subtraction, so that id 0 gives -1 and not the largest unsigned number.
    const Prize* prize = At(kPrizes, int64_t{id} - 1);
    // Stock is checked before the debit, so a sold-out prize costs nothing.
    if (prize && !prize->inStock) return {.w_Exchange_Type = ExchangeResult_OutOfStock};
    // The order of the tests matters: an unknown id ends here before the price is read, and the
    // debit comes last because it changes the balance.
    if (!prize || !account.Debit(Asset::PhoneCredit, prize->price)) return {.w_Exchange_Type = ExchangeResult_Failed};

    CMD_GP_Exchange_Item result{.w_Exchange_Type = prize->asset ? ExchangeResult_Done : ExchangeResult_Card};
    if (prize->asset) {
        account.Credit(*prize->asset, prize->amount);
    } else {
        // Eight hex digits padded with zeros: 255 would give TH000000FF.
        result.c_Exchange_Code = fmt::format("TH{:08X}", m_random.Next());
    }
    auto& records = account.State<History>().records;
    // Going in at the front keeps the latest first, which OnRecords relies on when it copies from
    // the beginning.
    records.insert(records.begin(), {.w_Exchange_Item = static_cast<uint16_t>(id),
                                     .dw_Exchange_Time = static_cast<uint32_t>(Clock::Current().UnixSeconds()),
                                     .c_Exchange_Code = result.c_Exchange_Code});
    return result;
}

void PrizeExchange::OnRecords(Session& session, Account& account, const CMD_GP_Exchange_Message&) {
    const auto& records = account.State<History>().records;
    CMD_GP_Exchange_RecordList list;
    // The message has a fixed number of rows, so older records beyond it are left out.
    std::copy_n(records.begin(), std::min(records.size(), list.record.size()), list.record.begin());
    session.Send(MDM_GP_CUSTOM, SUB_GP_ExchangeRecord_Server_Response, list);
}

}  // namespace tidehall::practice
