#include "practice/hall/purchases.h"

#include <fmt/core.h>

#include "base/checked.h"
#include "net/protocol/records/share.h"

namespace tidehall::practice {
namespace {

struct UnpaidOrders {
    std::map<std::string, Offer> byId;
};

}  // namespace

Purchases::Purchases(Server& server) : m_accounts(server.Get<Accounts>()) {
    Lobby& lobby = server.Get<Lobby>();
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_Purchase_Success_Client_Request, &Purchases::OnOrder);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_PurchaseShopRMBSuccessBack_Client_Request, &Purchases::OnPayment);
}

void Purchases::OnOrder(Session& session, Account& account, const CMD_GP_PurchaseShopRMB_RequestStruct& request) {
    const auto seller = m_sellers.find(request.n_ShopType);
    const std::optional<Offer> offer =
        seller == m_sellers.end() ? std::nullopt : seller->second(account, request.n_ShopIndex);
    if (!offer) return Lobby::Refuse(session, CommonErrorMessage_ShopPurchaseRMB, "该商品暂时无法购买");
    if (offer->price != request.n_ShopPrice) {
        return Lobby::Refuse(session, CommonErrorMessage_ShopPurchaseRMB, "商品价格已变动，请重新打开商城");
    }

    const std::string id = fmt::format("PRACTICE{:08}", ++m_orders);
    account.State<UnpaidOrders>().byId[id] = *offer;
    session.Send(MDM_GP_CUSTOM, SUB_GP_Purchase_Success_Server_Response,
                 CMD_GP_WeChatClientOrder{.n_szOrderID = id,
                                          .n_szOrderInfo = fmt::format("order={}&fen={}", id, offer->price),
                                          .n_szOrderShopInfo = std::to_string(request.n_ShopType)});
}

void Purchases::OnPayment(Session& session, Account& account, const CMD_GP_PurchaseShopRMBBack_RequestStruct& report) {
    const auto order = account.State<UnpaidOrders>().byId.extract(report.n_szOrderID.ToString());
    if (!order || report.n_IsShopSuccess != 1) {
        return Lobby::Refuse(session, CommonErrorMessage_ShopPurchaseRMBCheck, "订单不存在或已处理");
    }
    const Offer& offer = order.mapped();
    offer.deliver(account);
    account.paidTotal = AddMoney(account.paidTotal, offer.price);
    m_accounts.Report(account, Deed::Pay, offer.price);
    OnPaid(session, account);
    session.Send(MDM_GP_CUSTOM, SUB_GP_PurchaseShopRMBSuccessBack_Server_Response,
                 CMD_GP_HallShareComplete_Message{.b_IsAcceptSuccess = 1});
}

}  // namespace tidehall::practice
