// What the player is told when the server refuses a bet.
#pragma once

#include <span>

#include "net/protocol/games/hundred.h"

namespace tidehall {

struct BetRefusal {
    hundred::ccFailType type;
    const char* text;
    // Keeps one box open for each cause.
    const char* key;
};

// Niuniu's and the fruit slot's.
inline constexpr BetRefusal kUsualRefusals[] = {
    {hundred::Fail_NotEnough, "金币不够！", "shibai2"},
    {hundred::Fail_Limit_P, "超过个人上限！", "shibai3"},
    {hundred::Fail_Limit_A, "超过区域上限！", "shibai4"},
    {hundred::Fail_Banker, "庄家禁止加注！", "shibai5"},
    {hundred::Fail_OffLineReturn, "玩家离线,回退积分！", "shibai6"},
};

// A cause that is not listed shows nothing.
void ShowRefusal(std::span<const BetRefusal> refusals, hundred::ccFailType type);

}  // namespace tidehall
