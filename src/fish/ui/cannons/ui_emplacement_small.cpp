/*
 * Shows the skins of one tab in a strip fitted to their number. A change of tab or a cannon switch
 * of the own player runs Split, which filters the table anew and fills the list. FitStrip then
 * sizes the strip by the cells, within the template's width read in OnCreate.
 */
#include "fish/ui/cannons/ui_emplacement_small.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "fish/session/room/fish_game_mgr.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/ui_resouce_path.h"

namespace tidehall {
namespace {
// Room for both tabs.
constexpr float kNarrowestStrip = 300;
}  // namespace

DEFINE_COMPONENT(EmplacementItemSmall, ListRow, m_image, m_outlineImg, m_usingImg, OnUse)

void EmplacementItemSmall::OnRenderer() {
    const SkinState state = Item().State();
    // Pictures count from 1: type 0 loads p_1, or p_1_d while it is not owned.
    m_image->Load(fmt::format("{}p_{}{}", UIResoucePath::GameHuanpao, Item().type_ + 1,
                              state == SkinState::NotOwned ? "_d" : ""));
    m_outlineImg->SetActive(state == SkinState::InUse);
    m_usingImg->SetActive(state == SkinState::InUse);
}

void EmplacementItemSmall::OnUse() {
    if (Item().State() != SkinState::Owned) return;
    AudioMgr::Play("Game/ChoosePao");
    FishGameMgr::Instance()->QuestSwitchCannon(static_cast<uint8_t>(Item().type_));
}

DEFINE_COMPONENT(UIEmplacementSmall, UIBase, m_strip, m_listParent, OnTab)

void UIEmplacementSmall::OnCreate() {
    // Measured before the first Split, which already resizes both nodes.
    m_widest = m_strip->Size().x;
    m_edge = (m_widest - m_listParent->GetNode().Size().x) / 2;
    Split();
    FishGameMgr::Instance()->CannonSwitchCallBack.Add(this, [this](const FishPlayer& player) {
        if (player.IsSelf()) Split();
    });
}

void UIEmplacementSmall::OnTab(Tab tab) {
    AudioMgr::PlayClick();
    // A click on the open tab ends here and keeps its scroll position.
    if (std::exchange(m_curUIState, tab) != tab) Split();
}

void UIEmplacementSmall::Split() {
    std::vector<EmplacementCfg_item> skins = EmplacementConfig::GetAll();
    std::erase_if(skins, [this](const EmplacementCfg_item& skin) {
        return (skin.State() == SkinState::NotOwned) != (m_curUIState == Tab::NotOwned);
    });
    m_listParent->SetItems(std::move(skins));
    FitStrip();
    m_listParent->ScrollToStart();
}

// The strip is as wide as its cells, between the tabs' width and the template's, and a short row stands in its middle:
// one skin alone would otherwise sit at the left end of an empty strip.
void UIEmplacementSmall::FitStrip() {
    const float cells = std::max(m_listParent->ContentSize().x, 0.f);
    // The inner min keeps the lower bound from passing the upper, which clamp does not allow. With
    // a widest of 900 and an edge of 20, cells of 100 ask for 140 and get 300.
    const float width = std::clamp(cells + 2 * m_edge, std::min(kNarrowestStrip, m_widest), m_widest);
    m_strip->SetSizeDelta({width, m_strip->SizeDelta().y});
    Node& list = m_listParent->GetNode();
    // Counted from the strip's width: in that example min(100, 260) - 300 gives -200, which leaves
    // the list 100 wide.
    list.SetSizeDelta({std::min(cells, width - 2 * m_edge) - width, list.SizeDelta().y});
}

}  // namespace tidehall
