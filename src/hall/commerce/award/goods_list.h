// Turns the amounts of a record into the list that a popup shows.
#pragma once

#include <vector>

#include "app/account/goods.h"

namespace tidehall {

// The entries of which there is something, in the same order.
inline std::vector<GoodsData> GoodsPresent(std::vector<GoodsData> goods) {
    std::erase_if(goods, [](const GoodsData& entry) { return entry.num <= 0 && entry.str.empty(); });
    return goods;
}

}  // namespace tidehall
