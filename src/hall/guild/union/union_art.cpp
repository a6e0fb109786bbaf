/*
 * Finds pictures and texts by building a sprite name or a table row id from a number: the guild
 * number for crests, the gift type for icons, names and labels.
 */
#include "hall/guild/union/union_art.h"

#include "framework/resources/sprite_mgr.h"
#include "framework/windows/ui_resouce_path.h"
#include "hall/commerce/exchange/ticket_mall_data.h"

namespace tidehall {
namespace {

constexpr uint32_t kCrests = 6;
constexpr int kFirstGiftRow = 10000;

std::string GiftText(uint8_t giftType, std::string TicketMallDataItem::*column) {
    // Gift type 3 reads row 10003, and a missing row gives an empty text.
    const auto row = TicketMallData::GetQuestDataById(kFirstGiftRow + giftType);
    return row ? (*row).*column : "";
}

}  // namespace

Sprite UnionCrest(uint32_t guildNumber) {
    // Guild 100 gets crest_4, the remainder of 100 by 6, so the sprites have to run from crest_0
    // to crest_5.
    return SpriteMgr::Get(UIResoucePath::UnionUI + "crest_" + std::to_string(guildNumber % kCrests));
}

Sprite GiftIcon(uint8_t giftType) {
    return SpriteMgr::Find(UIResoucePath::UnionUI + "head_" + std::to_string(giftType));
}

std::string GiftName(uint8_t giftType) {
    return GiftText(giftType, &TicketMallDataItem::image_name);
}

std::string GiftLabel(uint8_t giftType) {
    return GiftText(giftType, &TicketMallDataItem::image_name1);
}

}  // namespace tidehall
