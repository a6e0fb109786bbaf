// What the month card's record means for the player.
#pragma once

#include <string>
#include <vector>

#include "app/account/goods.h"
#include "net/protocol/records/vip.h"

namespace tidehall {

enum class MonthCardState { NoCard, AwardWaiting, AwardTaken };

MonthCardState StateOf(const CMD_GP_MonthCard_AllMessage& card);
// All four entries, also those with nothing in them.
std::vector<GoodsData> DailyAward(const CMD_GP_MonthCard_AllMessage& card);
// The time left at that Unix second, in its two largest units.
std::string CountDownText(const CMD_GP_MonthCard_AllMessage& card, int64_t now);

}  // namespace tidehall
