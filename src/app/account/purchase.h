// The road of a real-money purchase: order, the host's payment, the server's check, the award. One at a time.
// UserData::RepuestInfo tells of the confirmation.
#pragma once

#include <optional>
#include <vector>

#include "app/account/goods.h"
#include "base/singletion.h"
#include "net/protocol/records/hall_common.h"
#include "net/protocol/records/shop.h"

namespace tidehall {

struct FirstPayData {
    int64_t LockNum = 0;
    int64_t GoldNum = 0;
    int64_t DiamondNum = 0;
};

// What the award popup shows for an order; nothing for the month card.
std::vector<GoodsData> GoodsOfOrder(CommonRMB_Shop_GoodsTypeOrder_Enum kind, int64_t amount, const FirstPayData& pack);

class Purchase : public Singletion<Purchase> {
public:
    // The price is in fen. `awardAmount` is the gold or diamonds bought; other kinds ignore it.
    void RepuestPurchase(CommonRMB_Shop_PayType_Enum payType, int64_t price, CommonRMB_Shop_GoodsTypeOrder_Enum kind,
                         int index, int64_t awardAmount);

    // The first-purchase pack, as its window last learned it.
    FirstPayData firstPayData;

private:
    struct Request {
        CommonRMB_Shop_PayType_Enum payType;
        CommonRMB_Shop_GoodsTypeOrder_Enum kind;
        std::vector<GoodsData> goods;
    };

    void Init() override;
    void OnPayBack(const CMD_GP_WeChatClientOrder& order);
    void PurchaseShopRMBBack();
    void OnPayCheckBack();
    void OnGetFinire(const CMD_GP_CommonErrorMessage_ResponseStruct& error);

    std::optional<Request> m_request;
    std::optional<CMD_GP_WeChatClientOrder> m_order;
};

}  // namespace tidehall
