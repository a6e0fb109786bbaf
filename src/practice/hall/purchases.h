// The practice side of a real-money purchase: it makes the order, and delivers once when the payment is reported.
// What is for sale, and at which price, is up to the features: server.Get<Purchases>().Sell(...).
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "net/protocol/records/shop.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {

struct Offer {
    int64_t price = 0;  // fen
    std::function<void(Account&)> deliver;
};

class Purchases : public Owner {
public:
    // Given the buyer and the shop index. No offer refuses the order, as does a price other than the client's.
    using Seller = std::function<std::optional<Offer>(Account&, int index)>;

    explicit Purchases(Server& server);

    void Sell(CommonRMB_Shop_GoodsTypeOrder_Enum kind, Seller seller) { m_sellers[kind] = std::move(seller); }

    // After the delivery, with Account::paidTotal already raised, and before the confirmation goes out.
    CallbackList<Session&, Account&> OnPaid;

private:
    void OnOrder(Session& session, Account& account, const CMD_GP_PurchaseShopRMB_RequestStruct& request);
    void OnPayment(Session& session, Account& account, const CMD_GP_PurchaseShopRMBBack_RequestStruct& report);

    Accounts& m_accounts;
    std::map<CommonRMB_Shop_GoodsTypeOrder_Enum, Seller> m_sellers;
    int m_orders = 0;
};

}  // namespace tidehall::practice
