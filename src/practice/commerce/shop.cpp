/*
 * Sells gold and diamond packs and a first gift for money, and props for diamonds. Money goes
 * through Purchases: the sellers registered here return a price and a function that delivers the
 * goods. Props skip that path, and OnBuyProp debits and credits the account directly. Packs are
 * known by their slot in Catalogue, which the offers, the BoughtPacks state and the flags sent to
 * the client share. The first gift has its own mark on the account.
 */
#include "practice/commerce/shop.h"

#include <algorithm>
#include <set>

#include "base/checked.h"
#include "practice/hall/purchases.h"

namespace tidehall::practice {
namespace {

constexpr int kGoldPack = 1;
constexpr int kDiamondPack = 2;
constexpr int kPackYuan[] = {6, 30, 68, 128, 328, 648};
constexpr int64_t kFenPerYuan = 100;
constexpr int64_t kGoldPerYuan = 10'000;
constexpr int64_t kDiamondsPerYuan = 10;

struct Prop {
    int shopType;
    Asset asset;
    int64_t diamonds;
};

constexpr Prop kProps[] = {{11, Asset::Summon, 2},
                           {12, Asset::Fury, 20},
                           {13, Asset::Freeze, 2},
                           {14, Asset::Lock, 2},
                           {15, Asset::RenameCard, 200}};

const CMD_GP_FirstPurchaseSearch_ResponseStruct kFirstGift{
    .n_RMBNumber = 6 * kFenPerYuan, .n_GoldNumber = 188'000, .n_DiamondNumber = 88, .n_LockPropNumber = 20};

struct BoughtPacks {
    std::set<int> indexes;
};

// An item's index is its slot. Each pack brings half as much again the first time.
std::vector<ShopItemInfo> Catalogue() {
    // Slots 0 to 5 are gold packs, 6 to 11 diamond packs and 12 to 16 props. BoughtPacks stores
    // these numbers, so new items belong at the end.
    std::vector<ShopItemInfo> items;
    const auto add = [&items](int type, int64_t price, int64_t amount) {
        // The 6 yuan gold pack costs 600 fen and brings 60,000 gold, with 30,000 more the first
        // time. For a prop, half of 1 rounds down to 0, so it has no bonus.
        items.push_back({{}, price, amount, amount / 2, type, static_cast<int32_t>(items.size())});
    };
    for (const int yuan : kPackYuan) add(kGoldPack, yuan * kFenPerYuan, yuan * kGoldPerYuan);
    for (const int yuan : kPackYuan) add(kDiamondPack, yuan * kFenPerYuan, yuan * kDiamondsPerYuan);
    for (const Prop& prop : kProps) add(prop.shopType, prop.diamonds, 1);
    return items;
}

Purchases::Seller PackSeller(int type, Asset asset) {
    return [type, asset](Account&, int index) -> std::optional<Offer> {
        const std::vector<ShopItemInfo> items = Catalogue();
        const ShopItemInfo* pack = At(items, index);
        // The type must match the kind of order: slot 6 is a diamond pack, so a gold order for it
        // gets no offer.
        if (!pack || pack->nShopItemType != type) return std::nullopt;
        // The pack is copied because the list it points into is gone once the seller returns.
        return Offer{pack->llCostMoneyPrice, [asset, index, pack = *pack](Account& buyer) {
                         // The insertion succeeds just once per slot, so the bonus is settled on
                         // delivery and not when the offer is made. The 6 yuan diamond pack brings
                         // 90 diamonds at first and 60 after that.
                         const bool first = buyer.State<BoughtPacks>().indexes.insert(index).second;
                         buyer.Credit(asset, pack.llExchangeNumber + (first ? pack.llFirstAwardNumber : 0));
                     }};
    };
}

void DeliverFirstGift(Account& buyer) {
    buyer.boughtFirstGift = true;
    buyer.Credit(Asset::Lock, kFirstGift.n_LockPropNumber);
    buyer.Credit(Asset::Gold, kFirstGift.n_GoldNumber);
    buyer.Credit(Asset::Diamonds, kFirstGift.n_DiamondNumber);
}

std::optional<Offer> OfferFirstGift(Account& buyer, int /*index*/) {
    // This mark is set on delivery, and from then on the gift is no longer offered.
    if (buyer.boughtFirstGift) return std::nullopt;
    return Offer{kFirstGift.n_RMBNumber, DeliverFirstGift};
}

}  // namespace

Shop::Shop(Server& server) {
    Purchases& purchases = server.Get<Purchases>();
    purchases.Sell(GoodsTypeOrder_Gold, PackSeller(kGoldPack, Asset::Gold));
    purchases.Sell(GoodsTypeOrder_Diamond, PackSeller(kDiamondPack, Asset::Diamonds));
    purchases.Sell(GoodsTypeOrder_FirstGift, OfferFirstGift);

    Lobby& lobby = server.Get<Lobby>();
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_Shop_GetShopMessage_Client_Request, &Shop::OnCatalogue);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_Shop_GetGamerShop_Client_Request, &Shop::OnFlags);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_PurchaseShopProp_Client_Request, &Shop::OnBuyProp);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_FirstPurchaseSearch_Client_Request, &Shop::OnFirstGift);
    lobby.OnFillRedPoints.Add(this, [](Account& account, CMD_GP_ShowRedPoint_Message& points) {
        points.isNewerGiftComplete = account.boughtFirstGift;
    });
}

void Shop::OnCatalogue(Session& session, Account&) {
    CMD_GP_ShopProperty shop;
    for (const ShopItemInfo& item : Catalogue()) shop.arrvShopItem.push_back(item);
    session.Send(MDM_GP_CUSTOM, SUB_GP_Shop_GetShopMessage_Server_Response, shop);
}

// A used bonus is marked by the pack's type, with the flag 0 for gold and 1 for diamonds.
void Shop::OnFlags(Session& session, Account& account) {
    const std::vector<ShopItemInfo> items = Catalogue();
    CMD_GP_Shop_GamerMessage flags{.nCount = static_cast<uint32_t>(items.size())};
    // The slots stored here have passed the seller's checks, so they lie within the list.
    for (const int slot : account.State<BoughtPacks>().indexes) {
        flags.arrvShopItemTypeFlag[slot] = items[slot].nShopItemType;
        flags.arrvShopItemIsFirstAward[slot] = items[slot].nShopItemType == kDiamondPack;
    }
    session.Send(MDM_GP_CUSTOM, SUB_GP_Shop_GetGamerShop_Server_Response, flags);
}

void Shop::OnBuyProp(Session& session, Account& account, const CMD_GP_PurchaseShopProp_RequestStruct& request) {
    // Without a match this is the end of the table, which has to be ruled out before prop is read.
    const Prop* prop = std::ranges::find(kProps, request.n_ShopIndex, &Prop::shopType);
    // The debit comes last because it has an effect. A count of zero or less never reaches it, as
    // a negative one would turn the price around. Three of shop type 12 cost 60 diamonds.
    const bool sold = prop != std::end(kProps) && request.n_ShopCount > 0 &&
                      account.Debit(Asset::Diamonds, prop->diamonds * request.n_ShopCount);
    if (sold) account.Credit(prop->asset, request.n_ShopCount);
    // Success and refusal share this answer and differ in the flag alone.
    session.Send(MDM_GP_CUSTOM, SUB_GP_PurchaseShopProp_Server_Response,
                 CMD_GP_CommonOperateComplete_Message{.b_IsAcceptSuccess = sold});
}

void Shop::OnFirstGift(Session& session, Account&) {
    session.Send(MDM_GP_CUSTOM, SUB_GP_FirstPurchaseSearch_Server_Response, kFirstGift);
}

}  // namespace tidehall::practice
