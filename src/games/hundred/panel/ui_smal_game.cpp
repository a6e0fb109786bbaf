#include "games/hundred/panel/ui_smal_game.h"

#include "app/account/user_data.h"
#include "app/room/game_list.h"
#include "app/room/game_room.h"
#include "app/update/mini_game_update_mgr.h"
#include "app/update/res_hot_mgr.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

constexpr int64_t kLeastGold = 1000;
constexpr int kColumns = 3;
constexpr Vec2 kCellStep{350 + 60, -(270 + 30)};

bool IsSwitchedOn(uint16_t kind) {
    const HundredGameSwitch& switches = UserData::Instance().CustomUserData.HundredGameSwitchInfo;
    switch (kind) {
        case ERoomStateIng::CarRace: return switches.bHundredGame605 == 1;
        case ERoomStateIng::OneHUndredNiuniu: return switches.bHundredGame104 == 1;
        case ERoomStateIng::HLZZ: return switches.bHundredGame301 == 1;
        case ERoomStateIng::TenThirty: return switches.bHundredGame1202 == 1;
        case ERoomStateIng::SGLB: return switches.bHundredGame201 == 1;
        default: return false;
    }
}

}  // namespace

DEFINE_COMPONENT(SmallGameIcon, Component, m_kind, m_package, m_downloadMask, m_downloadText, m_tick, m_ready)

void SmallGameIcon::OnCreate() {
    ResHotMgr::Instance().onUpdatePro.Add(this, &SmallGameIcon::UpdatePr);
    ResHotMgr::Instance().onUpdateResult.Add(this, &SmallGameIcon::UpdateResult);
    ShowState();
}

bool SmallGameIcon::IsDownGame() {
    if (m_isDownIng) return true;
    if (!MiniGameUpdateMgr::Instance().IsUpdateWaiting(m_package)) return false;
    m_isDownIng = true;
    ShowState();
    ResHotMgr::Instance().StartUpdate(m_package);
    return true;
}

void SmallGameIcon::UpdatePr(std::string_view key, const UpdateProgress& progress) {
    if (key == m_package && m_isDownIng) ShowProgress(progress.Overall());
}

void SmallGameIcon::UpdateResult(std::string_view key, const std::string& error) {
    if (key != m_package) return;
    m_isDownIng = false;
    ShowState();
    if (!error.empty()) WindowMgr::ShowMessageBox("游戏下载失败，请点击图标重试。", {.key = "miniGameDownload"});
}

void SmallGameIcon::ShowProgress(float fraction) {
    m_downloadMask->SetFillAmount(1 - fraction);
    m_downloadText->SetText(std::to_string(static_cast<int>(fraction * 100)) + "%");
}

void SmallGameIcon::ShowState() {
    const bool isWaiting = MiniGameUpdateMgr::Instance().IsUpdateWaiting(m_package);
    m_tick->SetActive(isWaiting);
    m_downloadMask->SetActive(isWaiting);
    m_ready->SetActive(!isWaiting);
    m_downloadText->GetNode().Parent()->SetActive(m_isDownIng);
    ShowProgress(0);
}

DEFINE_COMPONENT(UISmalGame, UIBase, m_icons, SmaleGame, OnBack)

void UISmalGame::OnCreate() {
    for (const auto& icon : m_icons) icon->SetActive(IsSwitchedOn(icon->Kind()));
    SetMiniGameIconPos();
}

// The template's own arrangement suits all five; fewer flow along a grid from the first one's place.
void UISmalGame::SetMiniGameIconPos() {
    if (std::ranges::all_of(m_icons, [](const auto& icon) { return icon->IsActive(); })) return;
    const Vec2 origin = m_icons.front()->GetNode().AnchoredPosition();
    int cell = 0;
    for (const auto& icon : m_icons) {
        if (!icon->IsActive()) continue;
        icon->GetNode().SetAnchoredPosition(
            origin + kCellStep * Vec2(std::div(cell, kColumns).rem, std::div(cell, kColumns).quot));
        ++cell;
    }
}

void UISmalGame::SmaleGame(uint16_t kind) {
    const auto icon = std::ranges::find(m_icons, kind, [](const auto& each) { return each->Kind(); });
    if (icon == m_icons.end() || (*icon)->IsDownGame()) return;
    AudioMgr::PlayClick();
    if (UserData::Instance().Gold() < kLeastGold) {
        WindowMgr::ShowMessageBox("您的金币不足！");
    } else if (!GameList::Instance().HasKind(kind)) {
        WindowMgr::ShowMessageBox("未收到房间列表！");
    } else {
        GameRoom::Instance().EnterGame(kind, {1, 1, 1});
    }
}

void UISmalGame::OnBack() {
    Close();
    AudioMgr::PlayClose();
}

}  // namespace tidehall
