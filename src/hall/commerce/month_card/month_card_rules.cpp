/*
 * Turns the month card record into a state, a list of daily goods and a countdown text, without
 * keeping anything between calls.
 */
#include "hall/commerce/month_card/month_card_rules.h"

#include <fmt/core.h>

namespace tidehall {

MonthCardState StateOf(const CMD_GP_MonthCard_AllMessage& card) {
    // Checked first, so the daily award flag counts only for a player who has a card.
    if (card.b_IsGetPermission != 1) return MonthCardState::NoCard;
    return card.b_IsCompleteGet == 1 ? MonthCardState::AwardTaken : MonthCardState::AwardWaiting;
}

std::vector<GoodsData> DailyAward(const CMD_GP_MonthCard_AllMessage& card) {
    return {{GoodsType::Gold, card.n_SentGoldCount},
            {GoodsType::Diamond, card.n_SentDiamondCount},
            {GoodsType::Freeze, card.n_SentGoodsFreezeCount},
            {GoodsType::Lock, card.n_SentGoodsLockCount}};
}

// With 93780 seconds left there are 1563 minutes, 26 hours and 1 day, which gives "贵族倒计时：1天2小时".
// Divisions round down, so less than a full minute reads the same as no card, as does a time
// already past.
std::string CountDownText(const CMD_GP_MonthCard_AllMessage& card, int64_t now) {
    // Only the low half of the field holds the time.
    const int64_t minutes = (static_cast<uint32_t>(card.n_TimeDataline) - now) / 60;
    const int64_t hours = minutes / 60;
    const int64_t days = hours / 24;
    if (days > 0) return fmt::format("贵族倒计时：{}天{}小时", days, hours % 24);
    if (hours > 0) return fmt::format("贵族倒计时：{}小时{}分钟", hours, minutes % 60);
    if (minutes > 0) return fmt::format("贵族倒计时：{}分钟", minutes);
    return "无月卡";
}

}  // namespace tidehall
