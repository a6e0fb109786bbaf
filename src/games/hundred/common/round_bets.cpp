#include "games/hundred/common/round_bets.h"

#include <algorithm>
#include <numeric>

#include "base/checked.h"

namespace tidehall {

int ChipCount(int64_t amount) {
    int digits = 1;
    for (; amount >= 10; amount /= 10) ++digits;
    return digits > 2 ? static_cast<int>(amount) * (digits - 2) : 0;
}

int AreaBets::ChipTotal() const {
    return std::accumulate(chips.begin(), chips.end(), 0);
}

void RoundBets::Add(int area, int64_t amount, bool isOwn) {
    AreaBets& bets = areas.at(area);
    bets.all = AddMoney(bets.all, amount);
    if (isOwn) bets.own = AddMoney(bets.own, amount);
    total = AddMoney(total, amount);
    capacity = std::max<int64_t>(SubtractMoney(capacity, amount), 0);
}

int64_t RoundBets::OwnTotal() const {
    int64_t sum = 0;
    for (const AreaBets& bets : areas) sum = AddMoney(sum, bets.own);
    return sum;
}

}  // namespace tidehall
