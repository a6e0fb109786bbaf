/*
 * Plays the end of a round as one routine: the planned light steps, a pause on the winning area,
 * then the settlement. The lights are indexed by slot, and resultTransition turns a slot into the
 * area that wins and the emblem that the history strip shows. A reset stops the lights on top of
 * what the shared window resets.
 */
#include "games/hundred/car/ui_mini_car_view.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_mgr.h"
#include "games/hundred/car/light_chase.h"
#include "games/hundred/car/ui_mini_car_chairs.h"
#include "games/hundred/common/bet_area.h"
#include "games/hundred/common/ui_niuniu_window.h"
#include "games/table/smale_game_effect_control.h"
#include "net/protocol/games/car_race.h"

namespace tidehall {

using namespace car;

namespace {

constexpr int kWarningSecond = 4;
constexpr Vec2 kOwnEffectOffset{100, 50};
constexpr float kEffectTime = 2;
constexpr float kPauseAfterChase = 1.5f;
constexpr int kResultsInSight = 6;
constexpr float kStripSlideTime = 0.5f;

const char* BigBetEffect(int64_t amount) {
    if (amount >= 1'000'000) return "ButtonEffects/100wan";
    return amount >= 100'000 ? "ButtonEffects/10wan" : "";
}

const char* LightTrigger(int slot, bool stays) {
    // Even slots carry the yellow triggers and odd ones the blue; slot 6 gets FadeYellow in
    // passing and EndYellow if the run stops there.
    if (slot % 2 == 0) return stays ? "EndYellow" : "FadeYellow";
    return stays ? "EndBule" : "FadeBule";
}

}  // namespace

DEFINE_COMPONENT(UIMiniCarView, HundredView, m_logButtonAnim, m_gameRecordViewList)
DEFINE_COMPONENT(UIMiniCarGameData, ListRow, m_icon)

void UIMiniCarView::ShowBanner(Banner banner) {
    m_windowCode->StartGameStateAnimCar(banner);
}

void UIMiniCarView::OnBettingTick(int secondsLeft) {
    if (secondsLeft == kWarningSecond) AudioMgr::Play(AudioConfig::BCBM_DaoJiShi);
}

void UIMiniCarView::Celebrate(int place, int64_t amount, float delay) {
    const Vec2 offset = place == kOwnPlace ? kOwnEffectOffset : SmaleGameEffectControl::SeatOffset(place);
    SmaleGameEffectControl::PlayEffect(PlaceNode(place), BigBetEffect(amount), offset, kEffectTime);
    // A place without a seat component gets the effect alone; its bets are not summed here.
    if (const auto seat = PlaceNode(place).GetComponent<UIMiniCarChairs>()) {
        seat->AddJettonScore(amount);
        seat->ShakeAnim(delay);
    }
}

void UIMiniCarView::ResetRound() {
    HundredView::ResetRound();
    for (const auto& light : m_logButtonAnim) light->Stop();
}

void UIMiniCarView::SetGameEnd(int slot, const RoundResult& result) {
    StartRoutine(GameAnim(slot, result));
}

// The result is taken by value, because the routine goes on after SetGameEnd has returned and the
// caller's object is gone.
Routine UIMiniCarView::GameAnim(int slot, RoundResult result) {
    constexpr PayoutPace kPace{.collect = 2.5f, .chipGap = 0.005f, .giveBack = 2, .withoutBanker = 2};

    const std::vector<ChaseStep> steps = PlanChase(slot, Random::Shared());
    for (const ChaseStep& step : steps) {
        // Comparing addresses picks out the last step alone; comparing slots would not, since the
        // light can pass the winning slot on earlier laps too.
        m_logButtonAnim.at(step.slot)->SetTrigger(LightTrigger(step.slot, &step == &steps.back()));
        AudioMgr::Play(AudioConfig::BCBM_Run);
        co_await Frames(step.frames);
    }
    const std::vector<int> winningAreas{resultTransition.at(slot)};
    m_areas.at(winningAreas.front())->ShowWin(true);
    co_await Seconds(kPauseAfterChase);
    co_await Settle(winningAreas, kPace, result);
}

// The strip starts with the result before at its end, and slides the newest into sight.
void UIMiniCarView::UpdateGameData(const std::vector<int>& slots) {
    m_gameRecordViewList->SetItems(slots);
    // With 21 results 15 are hidden: the strip jumps to row 14 and slides to row 15. With six or
    // fewer everything is in sight and nothing moves.
    const int hidden = static_cast<int>(slots.size()) - kResultsInSight;
    if (hidden <= 0) return;
    m_gameRecordViewList->ScrollToRow(hidden - 1);
    m_gameRecordViewList->ScrollToRow(hidden, kStripSlideTime);
}

void UIMiniCarGameData::OnRenderer() {
    m_icon->Load(fmt::format("Assets/MiniGame/MinGame_Car/Res/emblem_{}", resultTransition.at(Item())));
}

}  // namespace tidehall
