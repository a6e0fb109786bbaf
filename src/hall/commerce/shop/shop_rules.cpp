/*
 * Turns the server's shop list and this player's bonus flags into the rows of the gold, diamond
 * and prop tabs, and holds the small rules of buying props. PackRows picks the packs of one
 * currency and strips spent bonuses, so that GoldDiamondData::Amount can simply add what is left.
 * Props go by their type number: PropRows keeps them, and PropKindOf maps the same number to goods
 * and a name.
 */
#include "hall/commerce/shop/shop_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/checked.h"
#include "base/text.h"
#include "framework/utils/ui_tool.h"

namespace tidehall {
namespace {

// Prop types run on from here in the order of kPropKinds, 11 for its first entry and 15 for its
// last, so the order of that table matters.
constexpr int kFirstPropType = 11;
constexpr PropKind kPropKinds[] = {{GoodsType::Summon, "召唤道具"},
                                   {GoodsType::Fury, "狂暴道具"},
                                   {GoodsType::Freeze, "冰冻道具"},
                                   {GoodsType::Lock, "锁定道具"},
                                   {GoodsType::nameCard, "改名卡"}};

// The flags of the diamond packs follow those of six gold packs.
constexpr size_t kFirstDiamondSlot = 6;

constexpr std::string_view kFigureColor = "#f8eb2d";

// The server marks a used bonus with 0 for gold but with 1 for diamonds.
bool IsBonusUsed(const CMD_GP_Shop_GamerMessage& flags, PackType type, size_t position) {
    const bool gold = type == PackType::Gold;
    const size_t slot = gold ? position : kFirstDiamondSlot + position;
    return HasIndex(flags.arrvShopItemTypeFlag, slot) && flags.arrvShopItemTypeFlag[slot] == static_cast<int>(type) &&
           flags.arrvShopItemIsFirstAward[slot] == (gold ? 0 : 1);
}

}  // namespace

int64_t GoldDiamondData::Amount() const {
    return AddMoney(allData.llExchangeNumber, allData.llFirstAwardNumber);
}

std::vector<GoldDiamondData> PackRows(const CMD_GP_ShopProperty& shop, const CMD_GP_Shop_GamerMessage& flags,
                                      PackType type) {
    std::vector<GoldDiamondData> rows;
    for (size_t slot = 0; slot < shop.arrvShopItem.size(); ++slot) {
        ShopItemInfo pack = shop.arrvShopItem[slot];
        if (pack.nShopItemType != static_cast<int>(type)) continue;
        // rows.size() is the pack's position among those of its own type, as IsBonusUsed wants it:
        // the first diamond pack gives 0 and so flag slot 6. The change is made to a copy, and the
        // shop data keeps its bonus.
        if (IsBonusUsed(flags, type, rows.size())) pack.llFirstAwardNumber = 0;
        const uint8_t* firstAward = At(flags.arrvShopItemIsFirstAward, slot);
        rows.push_back({pack, firstAward && *firstAward == 0});
    }
    return rows;
}

std::vector<ShopItemInfo> PropRows(const CMD_GP_ShopProperty& shop) {
    std::vector<ShopItemInfo> rows = shop.arrvShopItem;
    std::erase_if(rows, [](const ShopItemInfo& pack) { return pack.nShopItemType < kFirstPropType; });
    return rows;
}

PropKind PropKindOf(int shopType) {
    // Type 13 gives index 2, the freeze prop. 10 and 16 fall outside and get gold with an empty
    // name.
    const PropKind* kind = At(kPropKinds, int64_t{shopType} - kFirstPropType);
    return kind ? *kind : PropKind{GoodsType::Gold, ""};
}

int PropQuantity(std::string_view text) {
    // Text that does not parse counts as 1, and so does 0; 5000 becomes 999.
    return std::clamp(ParseNumber<int>(text).value_or(kFewestProps), kFewestProps, kMostProps);
}

std::string SpendDiamondsQuestion(int64_t diamonds, int quantity, std::string_view propName) {
    const auto figure = [](int64_t number) { return UITool::ChangeTxtColor(std::to_string(number), kFigureColor); };
    return fmt::format("需要消耗  {}  钻石\n\n购买  {}  个{}", figure(diamonds), figure(quantity), propName);
}

}  // namespace tidehall
