// What the guild's pages allow, list and print. A refusal is the text that the player is shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/protocol/records/guild.h"

namespace tidehall {

// The gift that is counted, priced in contribution and can be given away. The others cost gold and run out.
constexpr uint8_t kTorpedoGift = 0;
constexpr size_t kSwitchableGifts = LEN_UNION_GIFT_COUNT - 1;
// True for a gift that is on offer.
using GiftSwitches = std::array<bool, kSwitchableGifts>;

constexpr int kUnionPrice = 2000;  // diamonds

std::optional<std::string_view> CreationRefusal(int vipLevel, int64_t diamonds, std::string_view name);

struct GiftOrder {
    uint32_t receiverId = 0;  // 0 for nobody
    int count = 1;
};

std::optional<std::string_view> GiftRefusal(const GiftOrder& order, uint32_t senderId, int64_t torpedoesHeld);

std::vector<tagGuildGift> ShopRows(const CMD_GP_QueryGuildGift_return& reply, bool forLeader);
GiftSwitches SwitchesOf(const CMD_GP_QueryGuildGift_return& reply);

// Within 1 to 9999.
int ClampGiftCount(int count);
// 1 for a text that is no number.
int GiftCountOf(std::string_view text);
std::string CostLine(const tagGuildGift& gift, int count);
// How many torpedoes, or how long another item lasts after `now` (Unix seconds).
std::string HoldingText(const tagPlayerGift& item, int64_t now);

// The lines of a page that say something.
std::vector<std::string> RecordLines(const CMD_GP_RecordsQuery_return& page);
// The page to ask for, counting from 1; nothing beyond the last.
std::optional<uint32_t> TurnedPage(uint32_t page, bool forward, uint32_t pageCount);

}  // namespace tidehall
