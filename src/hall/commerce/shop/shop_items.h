// The cards of the shop's lists.
#pragma once

#include "engine/ui/list_view.h"
#include "hall/commerce/shop/shop_rules.h"

namespace tidehall {

class Image;
class InputField;
class Text;

// A pack of gold or diamonds, for real money.
class UIShopGoldItem : public ListItem<GoldDiamondData> {
    COMPONENT(UIShopGoldItem)

private:
    void OnRenderer() override;
    void OnBuy();
    void OnClickPayVIP28();

    Handle<Image> m_ground;
    Handle<Image> m_imageMian;
    Handle<Image> m_imagetick;
    Handle<Text> m_spend_Count;
    Handle<Text> m_awardCount;
    Handle<Text> m_Rmb;
    Handle<Node> m_monthCardBtn;
};

// A prop, for diamonds, with the quantity to buy.
class UIPropItem : public ListItem<ShopItemInfo> {
    COMPONENT(UIPropItem)

private:
    void OnRenderer() override;
    void OnQuantityTyped();
    void StepQuantity(int step);
    void OnBuy();

    Handle<Image> m_imageMian;
    Handle<Image> m_imagetick;
    Handle<Text> m_spend_Count;
    Handle<InputField> m_awardCount;
};

}  // namespace tidehall
