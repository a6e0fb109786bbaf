#include "fish/ui/panels/lottery_pools.h"

#include <algorithm>

namespace tidehall {

int NextLotteryPool(int64_t points) {
    const auto reached = std::ranges::count_if(kLotteryPools, [=](const auto& pool) { return points >= pool.points; });
    return static_cast<int>(std::min(reached, std::ssize(kLotteryPools) - 1));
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
