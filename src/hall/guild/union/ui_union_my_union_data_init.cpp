/*
 * Lists the player's guilds and shows the selected one in a header and four sub-views. ShowGuilds
 * is the centre: it settles the selection, rebuilds the rows, hands the guild to the Union and
 * redraws the parts around it. Later the Union's callbacks refresh single parts, such as the shop
 * or the records, without rebuilding the list. What the player may do depends on whether he leads
 * the guild: a leader gets the settings tab, a member the button for leaving.
 */
#include "hall/guild/union/ui_union_my_union_data_init.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"
#include "hall/guild/union/ui_union_show_buy_windows.h"
#include "hall/guild/union/union.h"
#include "hall/guild/union/union_art.h"
#include "hall/guild/union/union_items.h"
#include "hall/guild/union/union_rows.h"

namespace tidehall {
namespace {

// From one tab to the next.
constexpr float kTabPitch = 136;
constexpr float kTabBarSeconds = 0.35f;
constexpr float kTabFadeSeconds = 0.25f;
constexpr float kExitFadeInSeconds = 0.15f;
constexpr float kExitFadeOutSeconds = 0.35f;
constexpr float kScrollSeconds = 0.25f;

}  // namespace

DEFINE_COMPONENT(UIUnionMyUnionDataInit, Component, m_unionList, m_headerCrest, m_szGuildName, m_szGuildLeaderName,
                 m_dwGuildNumber, m_dwGuildLeaderID, m_dwPlayerNumber, m_llContribution, m_exitUnion, m_tabBar,
                 m_viewStates, m_tooggleList, m_settingViewMoney, m_unionShopList, m_unionOwnItemsList, m_noItems,
                 m_unionBuyDataList, m_noRecords, m_pageShowText, m_winddowsCode, OnExit, OnTab, SetButtonEvent,
                 SetPageTurning)

void UIUnionMyUnionDataInit::OnCreate() {
    // Gifts are numbered from 1 but the labels from 0, so label 0 gets GiftLabel(1). at() throws
    // if the page has fewer labels than kSwitchableGifts.
    for (uint8_t i = 0; i < kSwitchableGifts; ++i) m_settingViewMoney.at(i)->SetText(GiftLabel(i + 1));

    m_union = GetNode().GetComponentInParent<Union>();
    // A change that comes while the page is hidden is skipped, because InitView draws the list
    // afresh when the page is shown.
    m_union->onListChange.Add(this, [this] {
        if (IsActive()) ShowGuilds();
    });
    m_union->onShopChange.Add(this, &UIUnionMyUnionDataInit::ShowShop);
    m_union->onItemsChange.Add(this, &UIUnionMyUnionDataInit::ShowItems);
    m_union->onRecords.Add(this, &UIUnionMyUnionDataInit::ShowBuyData);
    m_union->onDeal.Add(this, &UIUnionMyUnionDataInit::SetUnionUpMenuData);
}

UIUnionShowBuyWindows& UIUnionMyUnionDataInit::Dialogs() const {
    return *m_winddowsCode;
}

void UIUnionMyUnionDataInit::InitView() {
    // Starting from 0 lets the button fade in from nothing if the first guild is not led by the
    // player.
    m_exitUnion->SetAlpha(0);
    m_selectIndex = 0;
    ShowGuilds();
    m_unionList->ScrollToRow(0);
}

// --- The list and the header

void UIUnionMyUnionDataInit::ShowGuilds() {
    UnionRoster& roster = m_union->Roster();
    // If the last of 3 guilds goes while it is selected, min(2, 2 - 1) moves the selection to 1.
    // An empty list gives -1, which InitView sets back to 0 the next time the page is shown.
    m_selectIndex = std::min(m_selectIndex, roster.ListedCount() - 1);
    std::vector<UnionListRow> rows;
    // The loop relies on Listed returning null past the last guild.
    for (int i = 0; const UnionData* guild = roster.Listed(i); ++i) {
        rows.push_back({guild->tagGuildData, roster.Leads(*guild), i == m_selectIndex});
    }
    m_unionList->SetItems(std::move(rows));

    const UnionData* selected = roster.Listed(m_selectIndex);
    if (!selected) return;
    const bool isLeader = roster.Leads(*selected);
    // Select has to come before the calls below, since the header, the shop and the records read
    // the guild back through Selected().
    m_union->Select(*selected);
    SetUnionUpMenuData();
    SetShowUISetting(isLeader);
    ShowExitButton(!isLeader);
    // Each call that finds a guild puts the page back on that guild's first usable tab, even if a
    // list change led here while another tab was open.
    ChangeView(isLeader ? SubView::SetView : SubView::ShopView);
    ShowShop();
    ShowItems();
}

void UIUnionMyUnionDataInit::OnGuildClick(int index) {
    // std::exchange stores the new index and returns the old one, so a click on the guild that is
    // already selected ends here, without a sound or a redraw.
    if (std::exchange(m_selectIndex, index) == index) return;
    AudioMgr::PlayClick();
    m_union->inputState = Union::EInputState::SlelectUnionList;
    ShowGuilds();
}

void UIUnionMyUnionDataInit::SetUnionUpMenuData() {
    const UnionData* selected = m_union->Selected();
    // onDeal leads here too, without passing through ShowGuilds, so the selection is checked
    // again.
    if (!selected) return;
    const tagGuildList& guild = selected->tagGuildData;
    m_headerCrest->SetSprite(UnionCrest(guild.dwGuildNumber));
    m_szGuildName->SetText(guild.szGuildName.ToString());
    m_szGuildLeaderName->SetText(guild.szGuildLeaderName.ToString());
    m_dwGuildNumber->SetNumber(guild.dwGuildNumber);
    m_dwGuildLeaderID->SetNumber(guild.dwGuildLeaderID);
    m_dwPlayerNumber->SetNumber(guild.dwPlayerNumber);
    m_llContribution->SetNumber(guild.llContribution);
}

// For a member the settings tab fades, and the others slide over its place.
void UIUnionMyUnionDataInit::SetShowUISetting(bool isLeader) {
    // The settings tab is the first toggle. For a member the bar moves to x = -136, one pitch to
    // the left, which puts the second tab where the first one was. Fading changes only the look,
    // so touch and interaction are switched off separately.
    const Handle<Toggle> settingsTab = m_tabBar->Toggles().front();
    const Handle<FadeGroup> fade = FadeGroup::On(settingsTab->GetNode());
    settingsTab->SetInteractable(isLeader);
    fade->SetTouchable(isLeader);
    Tween::Fade(fade, isLeader ? 1 : 0, kTabFadeSeconds);
    Tween::LocalMoveX(m_tabBar, isLeader ? 0 : -kTabPitch, kTabBarSeconds);
}

void UIUnionMyUnionDataInit::ShowExitButton(bool shown) {
    // A fade left over from the previous selection would pull the alpha the other way, so it is
    // stopped first. Touch changes at once and not at the end of the fade: a button that is fading
    // out no longer reacts.
    Tween::StopAll(m_exitUnion.Get());
    m_exitUnion->SetTouchable(shown);
    Tween::Fade(m_exitUnion, shown ? 1 : 0, shown ? kExitFadeInSeconds : kExitFadeOutSeconds);
}

void UIUnionMyUnionDataInit::OnExit() {
    AudioMgr::PlayClick();
    // Nothing is left yet at this point: ExitUnion is handed to the box as its confirm action.
    WindowMgr::ShowMessageBox("您是否确定退出该公会？",
                              {.confirm = {m_union.Get(), &Union::ExitUnion}, .showCancel = true});
}

// --- The sub-views

void UIUnionMyUnionDataInit::OnTab(int index) {
    AudioMgr::PlayClick();
    ChangeView(static_cast<SubView>(index));
}

void UIUnionMyUnionDataInit::ChangeView(SubView view) {
    // The enum's value serves as the index of both the tab and the view, so m_viewStates must be
    // in the order of SubView. ShopView, for example, is 1 and activates only m_viewStates[1].
    const int shown = static_cast<int>(view);
    m_tabBar->SelectSilently(shown);
    for (int i = 0; i < std::ssize(m_viewStates); ++i) m_viewStates[i]->SetActive(i == shown);

    // A view that comes back shows its list from the top.
    if (view == SubView::ShopView) m_unionShopList->ScrollToRow(0);
    if (view == SubView::OwnItem) {
        ShowItems();
        m_unionOwnItemsList->ScrollToRow(0);
    }
    if (view == SubView::BuyData) {
        ShowBuyData();
        m_unionBuyDataList->ScrollToRow(0);
        // Records that are already there are shown as they are. Only a guild without them has page
        // 1 requested, and onRecords then calls ShowBuyData again.
        const UnionData* guild = m_union->Selected();
        if (guild && !guild->records) m_union->InquireRecord(1);
    }
}

void UIUnionMyUnionDataInit::ShowShop() {
    const UnionData* guild = m_union->Selected();
    // This is a copy, so its items can be moved into the list while the guild keeps its own.
    // Without a guild or its shop data, an empty Shop clears what the previous guild had shown.
    UnionData::Shop shop = guild && guild->shop ? *guild->shop : UnionData::Shop{};
    SetToggleIsOn(shop.offered);
    m_unionShopList->SetItems(std::move(shop.unionShopItems));
}

void UIUnionMyUnionDataInit::ShowItems() {
    // The items come from UnionItems and not from the guild, so no selection is needed.
    const std::vector<tagPlayerGift>& items = UnionItems::Instance().Items();
    m_unionOwnItemsList->SetItems(items);
    m_noItems->SetActive(items.empty());
}

void UIUnionMyUnionDataInit::SetToggleIsOn(const GiftSwitches& offered) {
    for (size_t i = 0; i < offered.size(); ++i) m_tooggleList.at(i)->SetOn(offered[i]);
}

void UIUnionMyUnionDataInit::SetButtonEvent() {
    AudioMgr::PlayClick();
    // All the switches are read back and sent as one set, whether they were changed or not.
    GiftSwitches offered;
    for (size_t i = 0; i < offered.size(); ++i) offered[i] = m_tooggleList.at(i)->IsOn();
    m_union->SetUnionItems(offered);
}

void UIUnionMyUnionDataInit::ShowBuyData() {
    const UnionData* guild = m_union->Selected();
    // Records that have not arrived differ from records that are empty. The first leave the page
    // number blank and the notice hidden; only a page that has arrived without lines shows the
    // notice.
    const bool isKnown = guild && guild->records;
    UnionData::RecordPage records = isKnown ? *guild->records : UnionData::RecordPage{};
    m_pageShowText->SetText(isKnown ? fmt::format("{}/{}", records.page, records.pageCount) : "");
    m_noRecords->SetActive(isKnown && records.lines.empty());
    m_unionBuyDataList->SetItems(std::move(records.lines));
}

void UIUnionMyUnionDataInit::SetPageTurning(bool forward) {
    AudioMgr::PlayClick();
    m_unionBuyDataList->ScrollToRow(0, kScrollSeconds);
    const UnionData* guild = m_union->Selected();
    if (!guild) return;
    // Without records the turn is reckoned from page 1 with a page count of 0. If TurnedPage
    // yields no page, nothing is requested, though the list has still scrolled to its top.
    const auto page = guild->records ? TurnedPage(guild->records->page, forward, guild->records->pageCount)
                                     : TurnedPage(1, forward, 0);
    if (page) m_union->InquireRecord(*page);
}

}  // namespace tidehall
