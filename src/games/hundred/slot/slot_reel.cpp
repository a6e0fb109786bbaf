/*
 * Turns a reel by placing the new result above the old symbols and sliding the list back to its
 * first row. Spin builds the strip and sets the clock, and OnUpdate then moves the list each frame
 * until it reports the stop. Highlight and Showing translate grid rows into strip positions.
 */
#include "games/hundred/slot/slot_reel.h"

#include <fmt/core.h>

#include "base/checked.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_mgr.h"
#include "games/hundred/slot/slot_rules.h"

namespace tidehall {

using namespace slot;

namespace {

// A strip is the result, the symbols that fly past, and what the reel showed before.
constexpr int kPassingSymbols = 12;
// With three visible rows this is 15: rows 0 to 2 hold the result, 3 to 14 fly past, and 15 to 17
// are the old symbols.
constexpr int kStartRow = RESULT_Vertical + kPassingSymbols;
constexpr float kSpinSeconds = 2;
constexpr float kOvershoot = 0.4f;

int RandomSymbol() {
    return Random::Shared().Range(0, RESULT_COUNT);
}

// The strip runs downwards and the grid's rows upwards.
int PositionOf(int row) {
    // With three rows, grid row 0 at the bottom is position 2, and row 2 is position 0.
    return RESULT_Vertical - 1 - row;
}

}  // namespace

Sprite FruitIcon(int kind) {
    if (kind < 0 || kind >= RESULT_COUNT) return {};
    return Assets::Instance().GetSprite(fmt::format("Assets/MiniGame/MinGame_SGLB/fruit{}", kind));
}

DEFINE_COMPONENT(FruitsData, ListRow, m_image, m_animtor)

void FruitsData::OnRenderer() {
    m_image->SetSprite(FruitIcon(Item()));
    // The list reuses its rows, so a hit animation from an earlier symbol must be ended here.
    SetSelectAnim(false);
}

void FruitsData::SetSelectAnim(bool isPlay) {
    if (isPlay) {
        m_animtor->SetInteger("state", Item());
    } else {
        m_animtor->SetTrigger("Exit");
    }
}

DEFINE_COMPONENT(MinGameSGLBListRenderer, Component, m_list)

void MinGameSGLBListRenderer::OnStart() {
    // A Spin that came before the start has already filled the strip, which must stay.
    if (!m_strip.empty()) return;
    std::generate_n(std::back_inserter(m_strip), RESULT_Vertical, RandomSymbol);
    m_list->SetItems(m_strip);
}

void MinGameSGLBListRenderer::Spin(const Column& result, float delay, Callback<> onStop) {
    // Keeps only the rows at rest in the window, so the strip does not grow from spin to spin.
    m_strip.resize(RESULT_Vertical);
    std::vector<int> strip(result.rbegin(), result.rend());
    std::generate_n(std::back_inserter(strip), kPassingSymbols, RandomSymbol);
    m_strip.insert(m_strip.begin(), strip.begin(), strip.end());
    m_list->SetItems(m_strip);
    ShowFrom(kStartRow);

    m_spinning = true;
    // Below zero the clamp holds the reel at its start row, which makes the delay.
    m_time = -delay;
    m_timeScale = 1;
    m_onStop = std::move(onStop);
}

void MinGameSGLBListRenderer::OnUpdate() {
    if (!m_spinning) return;
    m_time += Time::Delta() * m_timeScale;
    // Settle rises just above 1 near the end, so the row dips to about -0.07 before it returns to
    // 0.
    ShowFrom(kStartRow * (1 - Settle(Clamp01(m_time / kSpinSeconds), kOvershoot)));
    if (m_time < kSpinSeconds) return;
    // Cleared before the callback, so that a spin started from there is not switched off again.
    m_spinning = false;
    AudioMgr::PlayOverlapping("SGLB/ReelStop");
    m_onStop();
}

void MinGameSGLBListRenderer::ShowFrom(float row) {
    m_list->Content().SetAnchoredPosition({0, row * m_list->RowSize().y});
    m_list->Redraw(false);
}

void MinGameSGLBListRenderer::Highlight(const Column& hits) {
    for (int row = 0; row < RESULT_Vertical; ++row) {
        if (const auto symbol = m_list->RowAt<FruitsData>(PositionOf(row))) symbol->SetSelectAnim(hits[row] == 1);
    }
}

Column MinGameSGLBListRenderer::Showing() const {
    // Rounds to the nearest row, so a reel caught between two symbols still gives whole ones.
    const int top = static_cast<int>(std::lround(m_list->Offset().y / m_list->RowSize().y));
    Column column{};
    for (int row = 0; row < RESULT_Vertical; ++row) {
        if (const int* symbol = At(m_strip, top + PositionOf(row))) column[row] = static_cast<uint8_t>(*symbol);
    }
    return column;
}

}  // namespace tidehall
