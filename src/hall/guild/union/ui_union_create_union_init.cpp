/*
 * Fills the page for creating or joining a guild and turns its buttons into calls on the Union
 * found among its parents. Searches go out through SearchUnion, and the guilds come back by way of
 * onOffer, which refills the list from Offered(). The page also sets the Union's inputState, which
 * the window reads when the page is closed, to tell whether the guild list may have grown.
 */
#include "hall/guild/union/ui_union_create_union_init.h"

#include <fmt/core.h>

#include "app/account/user_data.h"
#include "base/text.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/sprite_text.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"
#include "hall/guild/union/union.h"
#include "hall/guild/union/union_art.h"

namespace tidehall {

DEFINE_COMPONENT(UIUnionShowDataAddLabelList, ListRow, m_crest, m_unionName, m_unionID, m_unionNumber, ApplyButtonEvent)

void UIUnionShowDataAddLabelList::OnRenderer() {
    const tagGuildinfo& guild = Item();
    m_crest->SetSprite(UnionCrest(guild.dwGuildNumber));
    m_unionName->SetText(guild.szGuildName.ToString());
    m_unionID->SetNumber(guild.dwGuildNumber);
    m_unionNumber->SetText(fmt::format("{}/{}", guild.dwPlayerNumber, guild.dwPlayerNumberMAX));
}

void UIUnionShowDataAddLabelList::ApplyButtonEvent() {
    GetNode().GetComponentInParent<Union>()->AddUnion(Item().dwGuildNumber);
}

DEFINE_COMPONENT(UIUnionCreateUnionInit, Component, m_tabs, m_createView, m_addView, m_createInput, m_addInput,
                 m_unionList, m_price, OnTab, OnCreateClick, OnSeek, OnChangeBatch)

void UIUnionCreateUnionInit::OnCreate() {
    m_union = GetNode().GetComponentInParent<Union>();
    m_union->onOffer.Add(this, &UIUnionCreateUnionInit::ShowOffered);
    m_price->SetNumber(kUnionPrice);
}

void UIUnionCreateUnionInit::InitView() {
    // The stop comes first, so that it cannot touch anything the new search starts.
    m_union->StopAllRoutines();
    m_union->SearchUnion(Union::kAnyBatch);
    ChangeView(Tab::CreateView);
}

void UIUnionCreateUnionInit::OnTab(int index) {
    AudioMgr::PlayClick();
    const auto tab = static_cast<Tab>(index);
    ChangeView(tab);
    if (tab != Tab::AddView) return;
    // A join that has been tried is not forgotten, or leaving the page would not list the new guild.
    if (m_union->inputState != Union::EInputState::Apply) m_union->inputState = Union::EInputState::AddUnion;
    // With nothing on offer yet, the list is filled later, when onOffer calls ShowOffered.
    if (m_union->Offered().empty()) return m_union->SearchUnion(Union::kAnyBatch);
    // The guilds on offer come back from the top.
    ShowOffered();
}

// Both fields are emptied on each call, even if the tab stays the same. The tab is selected
// silently because OnTab calls this: a selection that raised the tab event again would lead
// straight back here.
void UIUnionCreateUnionInit::ChangeView(Tab tab) {
    m_tabs->SelectSilently(static_cast<int>(tab));
    m_createView->SetActive(tab == Tab::CreateView);
    m_addView->SetActive(tab == Tab::AddView);
    m_createInput->SetText("");
    m_addInput->SetText("");
}

void UIUnionCreateUnionInit::ShowOffered() {
    m_unionList->SetItems(m_union->Offered());
    m_unionList->ScrollToRow(0);
}

void UIUnionCreateUnionInit::OnCreateClick() {
    AudioMgr::PlayClick();
    const CustomUserDataInfo& player = UserData::Instance().CustomUserData;
    const std::string& name = m_createInput->GetText();
    // A refusal is the text to show to the player. Only without one does the name go to the Union.
    if (const auto refusal = CreationRefusal(player.nVIPLevel, player.llDiamondCount, name)) {
        WindowMgr::ShowMessageBox(*refusal);
    } else {
        m_union->CreateUnion(name);
    }
}

void UIUnionCreateUnionInit::OnSeek() {
    AudioMgr::PlayClick();
    // Text that does not parse as a uint32_t gets the message, and no search is made.
    if (const auto number = ParseNumber<uint32_t>(Trim(m_addInput->GetText()))) {
        m_union->SearchUnion(*number);
    } else {
        WindowMgr::ShowMessageBox(" 您输入的公会ID不存在，请重新输入");
    }
}

void UIUnionCreateUnionInit::OnChangeBatch() {
    AudioMgr::PlayClick();
    m_union->SearchUnion(Union::kAnyBatch);
}

}  // namespace tidehall
