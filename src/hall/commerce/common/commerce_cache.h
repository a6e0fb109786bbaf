// The answers that outlive their windows, until the player logs out.
#pragma once

#include <map>
#include <string>

#include "base/singletion.h"
#include "net/protocol/records/shop.h"
#include "net/protocol/records/sign_in.h"
#include "net/protocol/records/vip.h"
#include "net/transport/net_data_cache.h"

namespace tidehall {

class CommerceCache : public Singletion<CommerceCache> {
public:
    void Reset() {
        shop = {};
        monthCard = {};
        firstPay = {};
        signIn = {};
        mailTexts.clear();
    }

    NetDataCache<CMD_GP_ShopProperty> shop;
    NetDataCache<CMD_GP_MonthCard_AllMessage> monthCard;
    NetDataCache<CMD_GP_FirstPurchaseSearch_ResponseStruct> firstPay;
    NetDataCache<CMD_GP_S_AllSignInfo> signIn;
    // By mail id.
    std::map<uint32_t, std::string> mailTexts;
};

}  // namespace tidehall
