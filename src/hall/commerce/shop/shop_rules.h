// What the shop's tabs list, and what buying a prop means.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/account/goods.h"
#include "net/protocol/records/shop.h"

namespace tidehall {

// As ShopItemInfo::nShopItemType has them.
enum class PackType { Gold = 1, Diamonds = 2 };

struct GoldDiamondData {
    ShopItemInfo allData;
    bool showsBadge = false;

    bool IsGold() const { return allData.nShopItemType == static_cast<int>(PackType::Gold); }
    // With the bonus.
    int64_t Amount() const;
    const char* Unit() const { return IsGold() ? "金币" : "钻石"; }
};

// In slot order. A pack whose bonus this player has used up has none in its row.
std::vector<GoldDiamondData> PackRows(const CMD_GP_ShopProperty& shop, const CMD_GP_Shop_GamerMessage& flags,
                                      PackType type);
std::vector<ShopItemInfo> PropRows(const CMD_GP_ShopProperty& shop);

struct PropKind {
    GoodsType goods;
    const char* name;
};

// By ShopItemInfo::nShopItemType.
PropKind PropKindOf(int shopType);

constexpr int kFewestProps = 1;
constexpr int kMostProps = 999;

// The quantity that a typed text stands for, within the limits.
int PropQuantity(std::string_view text);

// The question that is put before diamonds are spent on props.
std::string SpendDiamondsQuestion(int64_t diamonds, int quantity, std::string_view propName);

}  // namespace tidehall
