/*
 * Turns a point total into an index into kLotteryPools, and a prize kind into a picture path.
 */
#include "fish/ui/panels/lottery_pools.h"

#include <algorithm>

namespace tidehall {
namespace {

// The count serves as an index only while the table rises: 25,000 points reach three pools, so the
// reached one is 2 and the next 3.
int PoolsReached(int64_t points) {
    const auto isReached = [=](const LotteryPool& pool) { return points >= pool.points; };
    return static_cast<int>(std::ranges::count_if(kLotteryPools, isReached));
}

}  // namespace

int ReachedLotteryPool(int64_t points) {
    return std::max(PoolsReached(points) - 1, 0);
}

int NextLotteryPool(int64_t points) {
    return std::min<int>(PoolsReached(points), kLotteryPools.size() - 1);
}

std::string PrizeTagPath(ScoreType type) {
    switch (type) {
        case ScoreType::TelFare: return "UISourceNew/Lottery/tag_xin";
        case ScoreType::Diamond: return "UISourceNew/Lottery/tag_zuan";
        case ScoreType::Gold: return "UISourceNew/Lottery/tag_jinbi";
        default: return {};
    }
}

}  // namespace tidehall
