// The prizes of the lucky draw, as its table describes them.
#pragma once

#include <string>
#include <vector>

#include "app/account/goods.h"
#include "net/protocol/records/lucky_draw.h"

namespace tidehall {

enum class PrizeRank { Common, Rare, Best };

struct LuckyPrize {
    // The prize's text stands in place of an amount.
    GoodsData goods;
    std::string picture;
    PrizeRank rank = PrizeRank::Common;

    // Empty for a common prize.
    std::string TagPicture() const;
    const char* Sound() const;
};

// One for each slot in use, so that the server's slot numbers index them.
std::vector<LuckyPrize> PrizesOf(const CMD_GP_LotteryData_return& table);

}  // namespace tidehall
