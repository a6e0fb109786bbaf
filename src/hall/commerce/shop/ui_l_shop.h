// The shop: gold and diamonds for real money, and props for diamonds. It opens on UserData::shopOpenWhat.
#pragma once

#include "app/dialogs/hall_feature.h"
#include "hall/commerce/shop/shop_rules.h"
#include "net/protocol/records/hall_common.h"

namespace tidehall {

class ListView;
class PayPanel;
class ToggleGroup;
class VipStrip;

class UILShop : public UIHallFeature {
    COMPONENT(UILShop)

public:
    // The buy buttons of the cards.
    void OnPurchaseGP(const GoldDiamondData& pack);
    void OnPurchaseItem(const ShopItemInfo& prop, int quantity);

private:
    void OnCreate() override;
    void OnClose() override;

    void RequestShopInfo();
    void OnShopInfoBack(const CMD_GP_ShopProperty& shop);
    void OnShopItemInfoBack(const CMD_GP_Shop_GamerMessage& flags);
    void OnTab();
    void ShowTab();

    void RequestPurchase(int shopType, int quantity);
    void OnPurchaseReturn(const CMD_GP_CommonOperateComplete_Message& result);

    void OnClickVip();
    void CloseShop();

    Handle<Node> m_MainPanel;
    Handle<ToggleGroup> m_tabs;
    Handle<ListView> m_goldScroll;
    Handle<ListView> m_propScroll;
    Handle<VipStrip> m_vipStrip;
    Handle<PayPanel> m_payPanel;

    CMD_GP_Shop_GamerMessage m_flags;
    // What the last prop request asked for.
    GoodsData m_propOrder;
};

}  // namespace tidehall
