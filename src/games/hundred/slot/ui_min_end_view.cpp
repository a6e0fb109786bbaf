/*
 * Shows one win banner with its amount over a mask, and clears all of it after a moment. ShowView
 * runs as a routine and finishes through Close, which can also be called from outside.
 */
#include "games/hundred/slot/ui_min_end_view.h"

#include "engine/scene/component_type.h"
#include "engine/ui/sprite_text.h"
#include "framework/audio/audio_mgr.h"

namespace tidehall {
namespace {

constexpr float kBannerDelay = 0.1f;
constexpr float kBannerSeconds = 1.5f;

}  // namespace

DEFINE_COMPONENT(UIMinEndView, Component, m_mask, m_uinum, m_winList, Close)

Routine UIMinEndView::ShowView(slot::WinType type, int64_t score) {
    co_await Seconds(kBannerDelay);
    m_uinum->SetNumber(score);
    ShowOnly(m_winList.at(static_cast<size_t>(type)).Get());
    AudioMgr::Play(type == slot::WinType::Win_Small ? "SGLB/Win" : "SGLB/BigWin");
    co_await Seconds(kBannerSeconds);
    Close();
}

void UIMinEndView::Close() {
    // Ends a routine still in its delay, which would otherwise raise its banner after the close.
    StopAllRoutines();
    ShowOnly(nullptr);
}

void UIMinEndView::ShowOnly(const Node* banner) {
    // Null stands for no banner and hides the mask and the number too.
    m_mask->SetActive(banner != nullptr);
    m_uinum->SetActive(banner != nullptr);
    for (const Handle<Node>& each : m_winList) each->SetActive(each.Get() == banner);
}

}  // namespace tidehall
