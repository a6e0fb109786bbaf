// Lets the player choose how to pay for an order, and hands it to Purchase. Its template starts hidden.
#pragma once

#include "engine/scene/component.h"
#include "net/protocol/records/shop.h"

namespace tidehall {

class Text;

struct PayOrder {
    CommonRMB_Shop_GoodsTypeOrder_Enum kind = GoodsTypeOrder_Default;
    int64_t price = 0;  // fen
    // Of a shop pack: its index on the server, and the gold or diamonds that it brings.
    int index = 0;
    int64_t amount = 0;
};

class PayPanel : public Component {
    COMPONENT(PayPanel)

public:
    void Open(const PayOrder& order);
    void Hide() { SetActive(false); }

    // The player has closed it without paying.
    CallbackList<> OnDismissed;

private:
    void PayByWeiXin() { Pay(PayType_WeiXin); }
    void PayByAlipay() { Pay(PayType_AliPay); }
    void Pay(CommonRMB_Shop_PayType_Enum payType);
    void Dismiss();

    Handle<Text> m_payPrice;
    PayOrder m_order;
};

}  // namespace tidehall
