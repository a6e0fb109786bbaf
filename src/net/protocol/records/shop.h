// The shop and the road of a real-money payment. Prices are in fen.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_list.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct ShopItemInfo : PacketBase {
    int64_t llCostMoneyPrice{};
    int64_t llExchangeNumber{};    // the amount bought
    int64_t llFirstAwardNumber{};  // the bonus of a first purchase
    int32_t nShopItemType{};       // 1 gold, 2 diamonds, above 10 a prop
    int32_t nShopItemDataBaseIndex{};
    PACKET_FIELDS(llCostMoneyPrice, llExchangeNumber, llFirstAwardNumber, nShopItemType, nShopItemDataBaseIndex)
};

struct CMD_GP_ShopProperty : PacketBase {
    CountedList<ShopItemInfo, int32_t, MaxCount_ItemShop> arrvShopItem;
    PACKET_FIELDS(arrvShopItem)
};

// The player's flags for each shop position. Only the first nCount travel; the others, and all of an empty payload, are
// 0.
struct CMD_GP_Shop_GamerMessage : PacketBase {
    uint32_t nCount{};
    std::array<uint8_t, MaxCount_ItemShop> arrvShopItemIsFirstAward{};
    std::array<int32_t, MaxCount_ItemShop> arrvShopItemTypeFlag{};

    void FromData(PacketReader& in);
    void ToData(PacketWriter& out) const;
};

enum CommonRMB_Shop_GoodsTypeOrder_Enum : int32_t {
    GoodsTypeOrder_Default = 0,
    GoodsTypeOrder_Gold = 120,
    GoodsTypeOrder_FirstGift = 121,
    GoodsTypeOrder_Diamond = 122,
    GoodsTypeOrder_MonthCard = 123,
};

enum CommonRMB_Shop_PayType_Enum : uint8_t {
    PayType_Default = 0,
    PayType_WeiXin = 31,
    PayType_AliPay = 32,
    PayType_Channel = 33,
};

struct CMD_GP_PurchaseShopRMB_RequestStruct : PacketBase {
    uint32_t n_ClientID{};
    CommonRMB_Shop_GoodsTypeOrder_Enum n_ShopType{};
    int64_t n_ShopPrice{};
    int32_t n_ShopIndex{};
    FixedAscii<LEN_PASSWORD> n_Password;
    CommonRMB_Shop_PayType_Enum n_PayType{};
    PACKET_FIELDS(n_ClientID, n_ShopType, n_ShopPrice, n_ShopIndex, n_Password, n_PayType)
};

constexpr int kOrderNumberLength = 51;

struct CMD_GP_WeChatClientOrder : PacketBase {
    FixedAscii<kOrderNumberLength> n_szOrderID;
    FixedAscii<LEN_ORDER_INFO> n_szOrderInfo;  // handed to the host's payment
    FixedAscii<LEN_ORDER_ID> n_szOrderShopInfo;
    PACKET_FIELDS(n_szOrderID, n_szOrderInfo, n_szOrderShopInfo)
};

// Reports a finished payment. Copy the order's two fields as they are, so that every byte goes back.
struct CMD_GP_PurchaseShopRMBBack_RequestStruct : PacketBase {
    uint8_t n_IsShopSuccess{};
    uint32_t n_ClientID{};
    FixedAscii<LEN_PASSWORD> n_Password;
    FixedAscii<kOrderNumberLength> n_szOrderID;
    FixedAscii<LEN_ORDER_ID> n_szOrderShopInfo;
    PACKET_FIELDS(n_IsShopSuccess, n_ClientID, n_Password, n_szOrderID, n_szOrderShopInfo)
};

// Buys a prop with diamonds.
struct CMD_GP_PurchaseShopProp_RequestStruct : PacketBase {
    uint32_t n_ClientID{};
    int32_t n_ShopIndex{};
    int32_t n_ShopCount{};
    FixedAscii<LEN_PASSWORD> n_Password;
    PACKET_FIELDS(n_ClientID, n_ShopIndex, n_ShopCount, n_Password)
};

// The first-purchase offer.
struct CMD_GP_FirstPurchaseSearch_ResponseStruct : PacketBase {
    int64_t n_RMBNumber{};
    int64_t n_GoldNumber{};
    int64_t n_DiamondNumber{};
    int32_t n_LockPropNumber{};
    PACKET_FIELDS(n_RMBNumber, n_GoldNumber, n_DiamondNumber, n_LockPropNumber)
};

}  // namespace tidehall
