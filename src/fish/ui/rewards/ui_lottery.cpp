/*
 * Lets the player choose a prize level, pick an egg and see what the room has drawn. The level
 * panel checks fish and points and unlocks the draw; OnBeginLottery then swaps in the egg panel
 * and starts a count-down that OnUpdate follows. SelectEgg, called by a click or by the
 * count-down's end, sends the request, and OnLotteryBack starts the smashing with the prize that
 * came back. The same count-down later closes the window, with m_selectEggIndex telling the two
 * phases apart.
 */
#include "fish/ui/rewards/ui_lottery.h"

#include <fmt/core.h>

#include "base/checked.h"
#include "base/random.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/ui/panels/lottery_pools.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"
#include "net/protocol/records/fish_requests.h"
#include "net/transport/tcp_client_mgr.h"

namespace tidehall {
namespace {

// By level.
constexpr std::array<const char*, kLotteryPools.size()> kFrames = {"put", "qingt", "baiy", "huangj", "boj", "zhiz"};

// All in seconds.
constexpr float kCountDown = 10;
constexpr float kShuffleTime = 2.9f;
constexpr float kAnswerWait = 3;
constexpr float kHammerTime = 0.8f;
constexpr float kShellTime = 0.5f;
constexpr float kPrizeGrowTime = 0.3f;
constexpr float kPrizeSettleTime = 0.1f;

constexpr Vec3 kShellFlownTo{100, 150, 0};
constexpr Vec3 kPrizePlace{0, 76, 0};
constexpr float kPrizePeakScale = 1.2f;

// The event lives outside the window, so others can subscribe before a window exists and stay
// subscribed after it is gone.
struct LotteryEvents : Singletion<LotteryEvents> {
    CallbackList<> onEnd;
};

FishGameMgr& Room() {
    return *FishGameMgr::Instance();
}

// A prize of an unknown kind leaves both as they are.
void ShowPrize(const ScoreParm& prize, Image& tag, Text& amount) {
    const std::string picture = PrizeTagPath(prize.eType);
    if (picture.empty()) return;
    tag.Load(picture);
    amount.SetText(fmt::format("x{}", prize.iScore));
}

}  // namespace

DEFINE_COMPONENT(UILottery, UIBase, m_onePanel, m_obj_effect, m_toggleGroup, m_kuang, m_beginLottery, m_countSlider,
                 m_awardPool, m_sliderText, m_IstateIntroduce, m_awardImage, m_awardText, m_TwoPanel, m_clickMask,
                 m_close, m_prize, m_Countdown, m_eggShowTimeTxt, m_awardTextTwo, m_awardImageTwo, m_egg, m_hammer,
                 m_shell, m_eggButton, OnCheange, OnLookFish, OnBeginLottery, OnCloseEgg, SelectEgg)

std::string UILottery::GetAwardPoolLevel(int level) {
    return HasIndex(kLotteryPools, level) ? kLotteryPools[level].name : "";
}

CallbackList<>& UILottery::OnLotteryEnd() {
    return LotteryEvents::Instance().onEnd;
}

void UILottery::OnCreate() {
    Room().OnLotteryBack.Add(this, &UILottery::OnLotteryBack);
    // The window opens on the level that the player's points have reached, or on the lowest
    // without a player.
    SelectLevel(Room().My() ? ReachedLotteryPool(Room().My()->GetLotteryPool()) : 0);
}

void UILottery::OnDisable() {
    AudioMgr::PlayClose();
}

// --- The level panel

void UILottery::SelectLevel(int level) {
    // The toggle is set silently and its handler called directly, so the panel is refilled even
    // when that level was already selected.
    m_toggleGroup->SelectSilently(level);
    OnCheange(level);
}

void UILottery::OnCheange(int level) {
    AudioMgr::PlayClick();
    // An index without a frame leaves the selected level and its picture as they were.
    if (!HasIndex(kFrames, level)) return;
    m_kuang->Load(fmt::format("{}Lottery/box_{}", UIResoucePath::UISource, kFrames[level]));
    m_currentLevel = level;
    InitItems(level);
}

void UILottery::InitItems(int level) {
    const FishPlayer* me = Room().My();
    const LotteryParamTrans* grade = Room().Config().GetLotteryConfig(level);
    if (!me || !grade) return m_beginLottery->SetInteractable(false);
    const int64_t points = me->GetLotteryPool();
    // Fish are asked for first, points second. With 3 of 5 fish the text asks for 2 more, the bar
    // stands at 3 of 5 and the draw is locked; only from the fifth fish on do the points show.
    const int64_t missingFish = int64_t{grade->NeedFishCnt} - me->GetLottery();

    m_sliderText->SetActive(missingFish <= 0);
    m_beginLottery->SetInteractable(missingFish <= 0 && points >= grade->NeedFishPoint);
    if (missingFish > 0) {
        m_IstateIntroduce->SetText(fmt::format("还需要获得{}条奖励鱼", missingFish));
        m_countSlider->SetProgress(me->GetLottery(), grade->NeedFishCnt);
    } else {
        m_IstateIntroduce->SetText(GetAwardPoolLevel(level));
        m_sliderText->SetText(fmt::format("{}/{}", points, grade->NeedFishPoint));
        // A level that asks for no points shows a full bar, not an empty one.
        const bool isFree = grade->NeedFishPoint <= 0;
        m_countSlider->SetProgress(isFree ? 1 : static_cast<double>(points), isFree ? 1 : grade->NeedFishPoint);
    }
    m_awardPool->SetNumber(points);
    // Bounded by the shorter list, as a level may have more or fewer prizes than the panel has
    // slots.
    for (size_t slot = 0; slot < std::min(m_awardImage.size(), grade->ScoreParms.size()); ++slot) {
        ShowPrize(grade->ScoreParms[slot], *m_awardImage[slot], *m_awardText[slot]);
    }
}

void UILottery::OnLookFish() {
    const Handle<UIBase> codex = WindowMgr::CreateUIByName(UIResoucePath::UIFishFpectrum);
    if (!codex) return;
    m_obj_effect->SetActive(false);
    // The effect is hidden while the other window is open and comes back when that closes.
    codex->OnCloseCall.Add(this, [this] { m_obj_effect->SetActive(true); });
}

// --- The egg panel

void UILottery::OnBeginLottery() {
    ShowEggs(true);
    // Coming back to the eggs starts the full 10 seconds again.
    SetCountDown();
    // After an egg has been picked, the hint about the automatic pick stays hidden on a return to
    // this panel.
    m_eggShowTimeTxt->SetActive(!m_selectEggIndex);
    // The mask holds back clicks for the 2.9 seconds of the shuffle.
    m_unmask = Delay(kShuffleTime, {this, [this] { m_clickMask->SetActive(false); }});
}

// The count-down goes on, and still picks an egg when it ends.
void UILottery::OnCloseEgg() {
    ShowEggs(false);
}

void UILottery::ShowEggs(bool isShown) {
    // Without this, closing and reopening the eggs within the shuffle time would let the earlier
    // timer lift the new mask too soon.
    m_unmask.Stop();
    m_onePanel->SetActive(!isShown);
    m_TwoPanel->SetActive(isShown);
    m_clickMask->SetActive(isShown);
}

void UILottery::SetCountDown() {
    m_endTime = Time::Now() + kCountDown;
}

void UILottery::OnUpdate() {
    // Empty until the eggs are first shown, so the level panel has no time limit.
    if (!m_endTime) return;
    const double left = *m_endTime - Time::Now();
    if (left <= 0) return OnTimeUp();
    // Rounds to the nearest second: 9.6 left shows 10, and 0.4 shows 0.
    const int64_t seconds = std::llrint(left);
    m_Countdown->SetActive(true);
    m_Countdown->SetNumber(seconds);
    m_eggShowTimeTxt->SetText(fmt::format("{}  秒之后自动领取", seconds));
}

void UILottery::OnTimeUp() {
    // The first expiry picks a random egg and starts another 10 seconds; an expiry after a pick
    // closes the window, even if no answer has come.
    if (m_selectEggIndex) return Close();
    SelectEgg(Random::Shared().Range(0, static_cast<int>(m_egg.size())));
    SetCountDown();
}

void UILottery::SelectEgg(int egg) {
    // Remembering the egg marks the draw as made, and OnLotteryBack needs it to know which one to
    // smash.
    m_selectEggIndex = egg;
    m_eggShowTimeTxt->SetActive(false);
    AudioMgr::Play(AudioConfig::ChouJiangZaDan);
    // All eggs are locked, not just the picked one, because the window serves a single draw.
    for (const auto& button : m_eggButton) button->SetInteractable(false);
    UINetLoading::StartLoading(kAnswerWait);
    // The request carries the level but not the egg, so the choice of egg has no influence on the
    // prize.
    const CMD_C_Lottery draw{.Level = static_cast<uint8_t>(m_currentLevel)};
    Send(SocketType_Room, MDM_GF_GAME, SUB_C_LOTTERY, draw, Hint::Yes);
}

void UILottery::OnLotteryBack(const CMD_S_Lottery& draw) {
    const ScoreParm* prize = Room().Config().GetLotteryPrize(draw.Level, draw.Index);
    // An answer that names no known prize, or that comes before an egg was picked, is ignored.
    if (!prize || !m_selectEggIndex) return;
    // Refills the level panel from the lowest level; the prize was already looked up by the level
    // in the answer.
    SelectLevel(0);
    OnLotteryEnd()();
    ShowPrize(*prize, *m_awardImageTwo, *m_awardTextTwo);
    // An egg picked in the last moment must not have the window close under the hammer.
    SetCountDown();
    StartRoutine(SmashEgg(*m_selectEggIndex));
}

Routine UILottery::SmashEgg(int egg) {
    m_hammer[egg]->SetActive(true);
    co_await Seconds(kHammerTime);

    m_eggButton[egg]->SetActive(false);
    // Not awaited, so the shell flies off while the prize appears.
    Tween::LocalMove(m_shell[egg], kShellFlownTo, kShellTime);
    m_close->SetActive(true);
    // The parent is set first, since the place that follows is relative to the egg.
    m_prize->SetParent(*m_egg[egg]);
    m_prize->SetLocalPosition(kPrizePlace);
    m_prize->SetActive(true);
    // Counts from the moment the prize appears, so it stays in view for 10 seconds before the
    // window closes.
    SetCountDown();
    AudioMgr::Play(AudioConfig::GetThing);
    // The prize swells to 1.2 and then settles at 1. Awaiting the first step keeps the two
    // scalings from running against each other.
    co_await Tween::Scale(m_prize, kPrizePeakScale, kPrizeGrowTime);
    Tween::Scale(m_prize, 1, kPrizeSettleTime);
}

}  // namespace tidehall
