// Which codes may be sent, and what an accepted one has brought.
#pragma once

#include <string_view>
#include <vector>

#include "app/account/goods.h"
#include "net/protocol/records/redeem_code.h"

namespace tidehall {

// What to tell the player; empty for a code that may be sent.
std::string_view RedeemCodeFault(std::string_view code);
// Each entry has its amount as its text.
std::vector<GoodsData> RedeemedGoods(const CMD_GP_S_UseRedeemCodeSuccess& grant);

}  // namespace tidehall
