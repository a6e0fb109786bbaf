/*
 * Drives a real-money purchase through server replies and host callbacks, with m_request and
 * m_order carrying its state between them. RepuestPurchase fills m_request and asks for an order;
 * OnPayBack keeps that order and starts the payment with the chosen provider. A finished payment
 * sends the order back to the server, and only the server's answer, in OnPayCheckBack, shows the
 * award. Init has to run before any of this, since it connects the handlers.
 */
#include "app/account/purchase.h"

#include "app/account/hall_request.h"
#include "app/account/user_data.h"
#include "app/feature_hooks.h"
#include "app/host/zephra_sdk.h"
#include "base/log.h"
#include "framework/windows/window_mgr.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {

// The first gift takes its amounts from the pack and ignores `amount`. An empty list has a meaning
// of its own: OnPayCheckBack then shows the month card's message instead of an award.
std::vector<GoodsData> GoodsOfOrder(CommonRMB_Shop_GoodsTypeOrder_Enum kind, int64_t amount, const FirstPayData& pack) {
    switch (kind) {
        case GoodsTypeOrder_Gold: return {{GoodsType::Gold, amount}};
        case GoodsTypeOrder_Diamond: return {{GoodsType::Diamond, amount}};
        case GoodsTypeOrder_FirstGift:
            return {{GoodsType::Lock, pack.LockNum},
                    {GoodsType::Gold, pack.GoldNum},
                    {GoodsType::Diamond, pack.DiamondNum}};
        default: return {};
    }
}

void Purchase::Init() {
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_Purchase_Success_Server_Response, &Purchase::OnPayBack);
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_PurchaseShopRMBSuccessBack_Server_Response,
           &Purchase::OnPayCheckBack);
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_CommonErrorMessage_Server_Response, &Purchase::OnGetFinire);
    ZEPHRASDK::Instance().mWeiXinPayCallBack.Add(this, &Purchase::PurchaseShopRMBBack);
    ZEPHRASDK::Instance().mAliPayCallBack.Add(this, &Purchase::PurchaseShopRMBBack);
}

void Purchase::RepuestPurchase(CommonRMB_Shop_PayType_Enum payType, int64_t price,
                               CommonRMB_Shop_GoodsTypeOrder_Enum kind, int index, int64_t awardAmount) {
    // The goods are worked out now, so a later change to firstPayData does not alter the award
    // shown for this order.
    m_request = {payType, kind, GoodsOfOrder(kind, awardAmount, firstPayData)};
    SendToHall(MDM_GP_CUSTOM, SUB_GP_Purchase_Success_Client_Request,
               CMD_GP_PurchaseShopRMB_RequestStruct{
                   .n_ShopType = kind, .n_ShopPrice = price, .n_ShopIndex = index, .n_PayType = payType});
    Log::Info("充值RMB请求");
}

void Purchase::OnPayBack(const CMD_GP_WeChatClientOrder& order) {
    if (!m_request) return;
    m_order = order;
    Log::Info("购买返回");
    if (m_request->payType == PayType_WeiXin) ZEPHRASDK::Instance().WeiXinPayOrder(order.n_szOrderInfo.ToString());
    if (m_request->payType == PayType_AliPay) ZEPHRASDK::Instance().AlipayOrder(order.n_szOrderInfo.ToString());
}

// The host calls back only for a payment that went through, so its text needs no reading.
void Purchase::PurchaseShopRMBBack() {
    // Both payment callbacks end here, whichever provider was used. Without an order from
    // OnPayBack there is no order id to confirm.
    if (!m_order) return;
    SendToHall(MDM_GP_CUSTOM, SUB_GP_PurchaseShopRMBSuccessBack_Client_Request,
               CMD_GP_PurchaseShopRMBBack_RequestStruct{.n_IsShopSuccess = 1,
                                                        .n_szOrderID = m_order->n_szOrderID,
                                                        .n_szOrderShopInfo = m_order->n_szOrderShopInfo});
    Log::Info("购买成功之后发送查询");
}

void Purchase::OnPayCheckBack() {
    if (!m_request) return;
    // A copy, so that the goods and kind stay valid even if a call below starts another purchase
    // and overwrites m_request.
    const Request bought = *m_request;
    if (bought.goods.empty()) {
        WindowMgr::ShowMessageBox("购买月卡成功，快去领取今日福利吧！");
    } else {
        FeatureHooks::Instance().ShowAward(bought.goods);
    }
    if (bought.kind == GoodsTypeOrder_FirstGift) UserData::Instance().SetFirstPayBtn(1);
    UserData::Instance().RepuestInfo();
}

void Purchase::OnGetFinire(const CMD_GP_CommonErrorMessage_ResponseStruct& error) {
    if (error.n_MessageLayerType == CommonErrorMessage_ShopPurchaseRMB) {
        WindowMgr::ShowMessageBox(error.n_ErrorMessage.ToString(), {.key = "ErrorShopPurchaseRMB"});
    }
    // Every error goes on to UserData, while only purchase errors get a message box here.
    UserData::Instance().OnFinireBack(error);
}

}  // namespace tidehall
