/*
 * Draws the shop's cards and passes purchases on to the UILShop above them in the scene. Gold and
 * diamond cards hand over their row as it is, while a prop card also keeps an editable quantity in
 * its input field. That field is the only place where the quantity is held, so each step and each
 * purchase reads it back from the text.
 */
#include "hall/commerce/shop/shop_items.h"

#include "app/account/user_data.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/common/yuan.h"
#include "hall/commerce/shop/ui_l_shop.h"

namespace tidehall {
namespace {

using UIResoucePath::ShopUI;

// The server chooses the number, so there may be no picture of it; the stem's "any" stands in.
void ShowPicture(Image& image, const std::string& stem, int64_t number) {
    // Number 60 with the stem "gold_" looks for "gold_60" first and falls back to "gold_any".
    const Sprite own = SpriteMgr::Find(ShopUI + stem + std::to_string(number));
    image.SetSprite(own ? own : SpriteMgr::Get(ShopUI + stem + "any"));
}

}  // namespace

DEFINE_COMPONENT(UIShopGoldItem, ListRow, m_ground, m_imageMian, m_imagetick, m_spend_Count, m_awardCount, m_Rmb,
                 m_monthCardBtn, OnBuy, OnClickPayVIP28)

void UIShopGoldItem::OnRenderer() {
    const GoldDiamondData& row = Item();
    const ShopItemInfo& pack = row.allData;
    // One card class serves both currencies; IsGold chooses the background, the main picture and
    // the badge.
    SpriteMgr::Set(m_ground, row.IsGold() ? "Common/card" : "Common/card_purple");
    ShowPicture(*m_imageMian, row.IsGold() ? "gold_" : "diamond_", pack.llExchangeNumber);
    SpriteMgr::Set(m_imagetick, ShopUI + (row.IsGold() ? "text_gold" : "60"));
    m_imagetick->SetActive(row.showsBadge);
    m_spend_Count->SetText(std::to_string(pack.llExchangeNumber) + row.Unit());
    m_awardCount->SetNumber(pack.llFirstAwardNumber);
    m_Rmb->SetText(PriceText(pack.llCostMoneyPrice));
    // The way to the month card is hidden while isAudit is set.
    m_monthCardBtn->SetActive(!UserData::Instance().isAudit);
}

void UIShopGoldItem::OnBuy() {
    AudioMgr::PlayClick();
    // The purchase is left to the shop, so the card has to sit beneath a UILShop.
    GetNode().GetComponentInParent<UILShop>()->OnPurchaseGP(Item());
}

void UIShopGoldItem::OnClickPayVIP28() {
    WindowMgr::CreateUIByName(UIResoucePath::UIMonthCard);
    AudioMgr::PlayClick();
}

DEFINE_COMPONENT(UIPropItem, ListRow, m_imageMian, m_imagetick, m_spend_Count, m_awardCount, OnQuantityTyped,
                 StepQuantity, OnBuy)

void UIPropItem::OnRenderer() {
    const ShopItemInfo& prop = Item();
    ShowPicture(*m_imageMian, "Prop_", prop.nShopItemType);
    ShowPicture(*m_imagetick, "text_", prop.nShopItemType);
    m_spend_Count->SetText(std::to_string(prop.llCostMoneyPrice) + "钻石");
    // Each rendering starts again at kFewestProps, so a card that is given another prop does not
    // keep the earlier quantity.
    m_awardCount->SetText(std::to_string(kFewestProps));
}

void UIPropItem::OnQuantityTyped() {
    // A step of 0 leaves a number within the range alone and brings one outside it to the nearest
    // limit.
    StepQuantity(0);
}

void UIPropItem::StepQuantity(int step) {
    // The step is added before clamping, so one more at kMostProps stays at kMostProps, and one
    // less at kFewestProps stays there too.
    const int quantity = std::clamp(PropQuantity(m_awardCount->GetText()) + step, kFewestProps, kMostProps);
    m_awardCount->SetTextSilently(std::to_string(quantity));
}

void UIPropItem::OnBuy() {
    const auto quantity = ParseNumber<int>(m_awardCount->GetText());
    // A field without a readable number buys nothing: the player is told, and StepQuantity puts a
    // valid quantity back for the next try.
    if (!quantity) {
        WindowMgr::ShowMessageBox("请输入正确的数量");
        StepQuantity(0);
        return;
    }
    AudioMgr::PlayClick();
    GetNode().GetComponentInParent<UILShop>()->OnPurchaseItem(Item(), *quantity);
}

}  // namespace tidehall
