/*
 * Decides what the guild pages accept and how they print it, in functions that depend on their
 * arguments alone and keep no state. The refusals test their rules in order and return the text of
 * the first one broken, or nothing when the action may go ahead. The rest turn server replies into
 * rows, switches and lines, and counts and times into text.
 */
#include "hall/guild/union/union_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/checked.h"
#include "base/text.h"
#include "framework/utils/text_checks.h"

namespace tidehall {
namespace {

constexpr int kFounderVipLevel = 3;
constexpr size_t kLongestName = 8;
constexpr int kMostGifts = 9999;

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;

}  // namespace

std::optional<std::string_view> CreationRefusal(int vipLevel, int64_t diamonds, std::string_view name) {
    if (vipLevel < kFounderVipLevel) return "Vip等级不足！";
    if (diamonds < kUnionPrice) return "钻石数量不足！";
    if (GameUtils::StringIsNull(name)) return "公会名称不能为空！";
    // The limit counts UTF-16 units instead of bytes: a common Chinese character takes three bytes
    // in UTF-8 but counts once, while an emoji outside the basic plane counts twice.
    if (ToUtf16(name).size() > kLongestName) return "名称最多8个字！";
    if (GameUtils::StringISSpecial(name)) return "包含特殊字符！";
    return std::nullopt;
}

std::optional<std::string_view> GiftRefusal(const GiftOrder& order, uint32_t senderId, int64_t torpedoesHeld) {
    if (order.receiverId == senderId) return "不能邮寄给自己！";
    // The stock is checked before the missing receiver, so a player who lacks both is told about
    // the torpedoes first.
    if (torpedoesHeld < order.count) return "请先购买足够的鱼雷！";
    if (order.receiverId == 0) return "没有邮寄目标！";
    return std::nullopt;
}

std::vector<tagGuildGift> ShopRows(const CMD_GP_QueryGuildGift_return& reply, bool forLeader) {
    std::vector<tagGuildGift> rows;
    for (const tagGuildGift& gift : reply.tGiftList) {
        // The torpedo row depends on leadership alone, whatever its bNullity. The other rows
        // appear when bNullity is 0.
        if (gift.bType == kTorpedoGift ? forLeader : gift.bNullity == 0) rows.push_back(gift);
    }
    return rows;
}

GiftSwitches SwitchesOf(const CMD_GP_QueryGuildGift_return& reply) {
    GiftSwitches offered;
    // Row 0 has no switch, so switch 0 reads row 1 and the last switch reads row kSwitchableGifts.
    for (size_t i = 0; i < offered.size(); ++i) offered[i] = reply.tGiftList[i + 1].bNullity == 0;
    return offered;
}

int ClampGiftCount(int count) {
    return std::clamp(count, 1, kMostGifts);
}

int GiftCountOf(std::string_view text) {
    // Typing 0 gives 1, and typing 20000 gives 9999.
    return ClampGiftCount(ParseNumber<int>(text).value_or(1));
}

std::string CostLine(const tagGuildGift& gift, int count) {
    return fmt::format("{}：<color=#3EFF00FF>{}</color>",
                       gift.bType == kTorpedoGift ? "消耗公会贡献值" : "消耗金币数量",
                       MultiplyMoney(gift.llGoodsScore, count));
}

std::string HoldingText(const tagPlayerGift& item, int64_t now) {
    if (item.bID == kTorpedoGift) return std::to_string(item.dwCount);
    // An item can run out after the list was filled, and the floor of 0 then prints zero minutes
    // instead of a negative time.
    const int64_t left = std::max<int64_t>(item.dwCount - now, 0);
    if (left >= kDay) return fmt::format("{}天", left / kDay);
    // Hours start at two, so 90 minutes are still printed as 90 minutes. The divisions drop the
    // rest: 47 hours print as 1 day.
    if (left >= 2 * kHour) return fmt::format("{}小时", left / kHour);
    return fmt::format("{}分钟", left / kMinute);
}

std::vector<std::string> RecordLines(const CMD_GP_RecordsQuery_return& page) {
    std::vector<std::string> lines;
    for (const auto& field : page.szRecordsDetail) {
        std::string line = field.ToString();
        // Slashes are trimmed at both ends, so "//a/b/" becomes "a/b". In a line of slashes alone
        // nothing is found, npos + 1 wraps to 0, and the whole line is erased and then skipped.
        line.erase(line.find_last_not_of('/') + 1);
        line.erase(0, line.find_first_not_of('/'));
        if (!GameUtils::StringIsNull(line)) lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<uint32_t> TurnedPage(uint32_t page, bool forward, uint32_t pageCount) {
    // Going back from page 1 asks for page 1 again, whereas going forward from the last page, or
    // with a pageCount of 0, gives nothing.
    if (!forward) return page > 1 ? page - 1 : 1;
    return page < pageCount ? std::optional(page + 1) : std::nullopt;
}

}  // namespace tidehall
