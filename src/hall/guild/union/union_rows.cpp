/*
 * Draws the rows of the guild page's four lists from the item that each row holds, and passes
 * clicks on. OnRenderer sets pictures, texts and visibility afresh from Item(), so nothing remains
 * of an item shown before. Clicks change nothing here: PageOf finds the page, which receives the
 * index of a guild, or whose dialogs receive the gift to buy or send.
 */
#include "hall/guild/union/union_rows.h"

#include "app/account/game_time.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/ui_resouce_path.h"
#include "hall/guild/union/ui_union_my_union_data_init.h"
#include "hall/guild/union/ui_union_show_buy_windows.h"
#include "hall/guild/union/union_art.h"

namespace tidehall {
namespace {

UIUnionMyUnionDataInit& PageOf(const ListRow& row) {
    // A row must sit below the node that holds the page, since the result is dereferenced at once.
    return *row.GetNode().GetComponentInParent<UIUnionMyUnionDataInit>();
}

}  // namespace

DEFINE_COMPONENT(UIUnionShowDataUnionList, ListRow, m_image, m_crest, m_unionNmae, OnToggleClick)

void UIUnionShowDataUnionList::OnRenderer() {
    const auto& [guild, isLed, isSelected] = Item();
    // Led guilds use backgrounds 0 and 1, the others 2 and 3, and the odd one means selected. A
    // selected guild that the player merely joined gets 2 + 1 = 3.
    const int background = (isLed ? 0 : 2) + isSelected;
    SpriteMgr::Set(m_image, UIResoucePath::UnionUI + "UnionListButton" + std::to_string(background));
    m_crest->SetSprite(UnionCrest(guild.dwGuildNumber));

    // Selection outranks leadership, so a led guild that is selected appears in style 0. All the
    // texts receive the name, but only the one in the chosen style is active.
    const size_t style = isSelected ? 0 : isLed ? 1 : 2;
    for (size_t i = 0; i < m_unionNmae.size(); ++i) {
        m_unionNmae[i]->SetText(guild.szGuildName.ToString());
        m_unionNmae[i]->SetActive(i == style);
    }
}

void UIUnionShowDataUnionList::OnToggleClick() {
    PageOf(*this).OnGuildClick(Index());
}

DEFINE_COMPONENT(UIUnionShowDataShopList, ListRow, m_Icon, m_ItemName, m_MoneyNum, m_contributeIcon, m_goldIcon,
                 m_buyBT, m_giveBT, m_buyBTMax, OnBuy, OnGive)

void UIUnionShowDataShopList::OnRenderer() {
    const tagGuildGift& gift = Item();
    m_Icon->SetSprite(GiftIcon(gift.bType));
    m_ItemName->SetText(gift.szGoodsName.ToString());
    m_MoneyNum->SetNumber(gift.llGoodsScore);

    // Both groups are set on each drawing, so a row that turns from a torpedo into another gift
    // also hides the give button and the contribution icon.
    const bool isTorpedo = gift.bType == kTorpedoGift;
    for (const Handle<Node>& node : {m_contributeIcon, m_buyBT, m_giveBT}) node->SetActive(isTorpedo);
    for (const Handle<Node>& node : {m_goldIcon, m_buyBTMax}) node->SetActive(!isTorpedo);
}

void UIUnionShowDataShopList::OnBuy() {
    PageOf(*this).Dialogs().OfferToBuy(Item());
}

void UIUnionShowDataShopList::OnGive() {
    PageOf(*this).Dialogs().OfferToSend(Item());
}

DEFINE_COMPONENT(UIUnionShowDataMyItemList, ListRow, m_Icon, m_Names, m_Time)

void UIUnionShowDataMyItemList::OnRenderer() {
    m_Icon->SetSprite(GiftIcon(Item().bID));
    m_Names->SetText(GiftName(Item().bID));
    // The time left is worked out while drawing, so the text moves on only when the row is
    // rendered again.
    m_Time->SetText(HoldingText(Item(), static_cast<int64_t>(GameTime::Now())));
}

DEFINE_COMPONENT(UIUnionShowDataBuyRecord, ListRow, m_line)

void UIUnionShowDataBuyRecord::OnRenderer() {
    m_line->SetText(Item());
}

}  // namespace tidehall
