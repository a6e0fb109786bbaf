// The page of the player's guilds: their list, and the selected one's header, settings, shop, records and items.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "hall/guild/union/union_rules.h"

namespace tidehall {

class FadeGroup;
class Image;
class ListView;
class Text;
class Toggle;
class ToggleGroup;
class UIUnionShowBuyWindows;
class Union;

class UIUnionMyUnionDataInit : public Component {
    COMPONENT(UIUnionMyUnionDataInit)

public:
    // Each time the page is shown. It selects the first guild.
    void InitView();
    // The selection stays at its place in the list, or moves up to the last guild.
    void ShowGuilds();
    void OnGuildClick(int index);

    UIUnionShowBuyWindows& Dialogs() const;

private:
    // In the order of the tabs.
    enum class SubView { SetView, ShopView, BuyData, OwnItem };

    void OnCreate() override;

    void SetUnionUpMenuData();
    void SetShowUISetting(bool isLeader);
    void ShowExitButton(bool shown);
    void OnExit();

    void OnTab(int index);
    void ChangeView(SubView view);
    void ShowShop();
    void ShowItems();
    void SetToggleIsOn(const GiftSwitches& offered);
    void SetButtonEvent();
    void ShowBuyData();
    void SetPageTurning(bool forward);

    Handle<Union> m_union;
    Handle<ListView> m_unionList;
    int m_selectIndex = 0;

    Handle<Image> m_headerCrest;
    Handle<Text> m_szGuildName;
    Handle<Text> m_szGuildLeaderName;
    Handle<Text> m_dwGuildNumber;
    Handle<Text> m_dwGuildLeaderID;
    Handle<Text> m_dwPlayerNumber;
    Handle<Text> m_llContribution;
    Handle<FadeGroup> m_exitUnion;

    Handle<ToggleGroup> m_tabBar;
    std::vector<Handle<Node>> m_viewStates;
    std::vector<Handle<Toggle>> m_tooggleList;
    std::vector<Handle<Text>> m_settingViewMoney;
    Handle<ListView> m_unionShopList;
    Handle<ListView> m_unionOwnItemsList;
    Handle<Node> m_noItems;
    Handle<ListView> m_unionBuyDataList;
    Handle<Node> m_noRecords;
    Handle<Text> m_pageShowText;
    Handle<UIUnionShowBuyWindows> m_winddowsCode;
};

}  // namespace tidehall
