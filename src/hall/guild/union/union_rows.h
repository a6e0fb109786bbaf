// The rows of the four lists on the page of the player's guilds.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/list_view.h"
#include "net/protocol/records/guild.h"

namespace tidehall {

class Image;
class Text;

struct UnionListRow {
    tagGuildList guild;
    bool isLed = false;
    bool isSelected = false;
};

// One of the player's guilds.
class UIUnionShowDataUnionList : public ListItem<UnionListRow> {
    COMPONENT(UIUnionShowDataUnionList)

private:
    void OnRenderer() override;
    void OnToggleClick();

    Handle<Image> m_image;
    Handle<Image> m_crest;
    // The name in three styles: selected, led by the player, and joined.
    std::vector<Handle<Text>> m_unionNmae;
};

// A gift in the shop.
class UIUnionShowDataShopList : public ListItem<tagGuildGift> {
    COMPONENT(UIUnionShowDataShopList)

private:
    void OnRenderer() override;
    void OnBuy();
    void OnGive();

    Handle<Image> m_Icon;
    Handle<Text> m_ItemName;
    Handle<Text> m_MoneyNum;
    Handle<Node> m_contributeIcon;
    Handle<Node> m_goldIcon;
    Handle<Node> m_buyBT;
    Handle<Node> m_giveBT;
    Handle<Node> m_buyBTMax;
};

// A gift that the player holds.
class UIUnionShowDataMyItemList : public ListItem<tagPlayerGift> {
    COMPONENT(UIUnionShowDataMyItemList)

private:
    void OnRenderer() override;

    Handle<Image> m_Icon;
    Handle<Text> m_Names;
    Handle<Text> m_Time;
};

// A line of the purchase records.
class UIUnionShowDataBuyRecord : public ListItem<std::string> {
    COMPONENT(UIUnionShowDataBuyRecord)

private:
    void OnRenderer() override;

    Handle<Text> m_line;
};

}  // namespace tidehall
