// The six pools of the reward-fish lottery.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/protocol/records/fish_config.h"

namespace tidehall {

struct LotteryPool {
    const char* name;
    // The points with which the leave dialog counts it as reached.
    int64_t points;
};

constexpr std::array<LotteryPool, 6> kLotteryPools = {{{"普通抽奖", 50},
                                                       {"青铜抽奖", 5'000},
                                                       {"白银抽奖", 20'000},
                                                       {"黄金抽奖", 80'000},
                                                       {"白金抽奖", 320'000},
                                                       {"至尊抽奖", 1'200'000}}};

// The highest pool that the points have reached, or the first one.
int ReachedLotteryPool(int64_t points);
// The first pool that the points have not reached, or the last one.
int NextLotteryPool(int64_t points);
// The picture of a kind of prize; empty for an unknown kind.
std::string PrizeTagPath(ScoreType type);

}  // namespace tidehall
