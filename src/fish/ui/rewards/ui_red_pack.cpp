/*
 * Plays a red-pack event as the room's messages drive it. The announcement decides whether this
 * player is offered the event and starts the count-down; the start turns clicks from a prompt into
 * a grab; a win or a refusal then replaces the pack. The later handlers rely on m_isOffered from
 * the announcement and do nothing without it, apart from the end, which clears the panel.
 * ClearPanel is the common reset, and a recent grab puts it off so that the outcome can be seen.
 */
#include "fish/ui/rewards/ui_red_pack.h"

#include "base/random.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/ui/rewards/click_red.h"
#include "framework/audio/audio_mgr.h"

namespace tidehall {
namespace {

// All in seconds.
constexpr float kGrabCooldown = 5;
constexpr float kRollTime = 2;
constexpr float kRollStep = 0.1f;
constexpr float kRefusalStay = 3;
constexpr float kRefusalFade = 2;

// The refusal pictures: no grabs left today; too slow.
constexpr Vec2 kNoneLeftSize{665, 38};
constexpr Vec2 kTooSlowSize{374, 37};

constexpr int kLeastRolled = 10;
constexpr int kMostRolled = 9999;

// Who has no grabs left is still shown one event in ten.
bool IsOfferedTo(const FishPlayer& player) {
    constexpr double kTeaseChance = 0.1;
    return player.RedPackNum() != 0 || Random::Shared().Chance(kTeaseChance);
}

}  // namespace

DEFINE_COMPONENT(UIredPack, UIBase, m_main, m_show, m_openEffect, m_fudai, m_getThe, m_moneyText, m_timeText, m_befour,
                 m_after, m_click, m_failText, m_end, m_sorry)

void UIredPack::OnCreate() {
    FishGameMgr& room = *FishGameMgr::Instance();
    room.OnRedPackReady.Add(this, &UIredPack::sprepareRedPack);
    room.OnRedPackStart.Add(this, &UIredPack::startRedPack);
    room.OnRedPackWin.Add(this, &UIredPack::winRedPack);
    room.OnRedPackError.Add(this, &UIredPack::failRedPack);
    room.OnRedPackEnd.Add(this, &UIredPack::endRedPack);
    m_click->OnGrab.Add(this, &UIredPack::OnGrab);
}

void UIredPack::sprepareRedPack(const CMD_S_RdyRedPack& announcement) {
    const FishPlayer* me = FishGameMgr::Instance()->My();
    if (!me) return;
    // What an earlier event has left goes: nothing else would take it away if this one is not offered.
    ClearPanel();
    // Decided once for the whole event: the chance is random, so asking again later could give
    // another answer.
    m_isOffered = IsOfferedTo(*me);
    if (!m_isOffered) return;
    m_main->SetActive(true);
    m_show->SetActive(true);
    // Until the start message comes, a click brings up the prompt and sends no grab.
    m_click->message = ClickRed::Message::Prompt;
    StartRoutine(CountDown(announcement.dwLeftTime));
}

void UIredPack::startRedPack() {
    if (!m_isOffered) return;
    m_click->message = ClickRed::Message::Grab;
    m_openEffect->SetActive(true);
}

void UIredPack::winRedPack(const CMD_S_SendRedPack& win) {
    if (!m_isOffered) return;
    m_show->SetActive(false);
    m_fudai->SetActive(true);
    m_befour->SetNumber(win.byCurCnt);
    // The second number is what remains: 3 grabs used out of 10 leave 7.
    m_after->SetNumber(win.byMaxCnt - win.byCurCnt);
    // Two rolls at once would both write to the same text.
    m_roll.Stop();
    m_roll = StartRoutine(RollAmount(win.llScore));
    // The score is added at once, while the amount on the panel is still rolling.
    if (FishPlayer* winner = FishGameMgr::Instance()->GetPlayerByChairId(win.nChair)) winner->AddScore(win.llScore);
    AudioMgr::Play(AudioConfig::GameRedPaket);
}

void UIredPack::failRedPack(const CMD_S_RedPackError& refusal) {
    if (!m_isOffered) return;
    m_show->SetActive(false);
    // After a refusal further clicks do nothing for the rest of the event.
    m_click->message = ClickRed::Message::Nothing;
    if (refusal.byErr == CMD_S_RedPackError::MaxCnt) {
        m_failText->SetSprite(m_end);
        m_failText->GetNode().SetSize(kNoneLeftSize);
    } else if (refusal.byErr <= CMD_S_RedPackError::NoRedPack) {
        m_failText->SetSprite(m_sorry);
        m_failText->GetNode().SetSize(kTooSlowSize);
    }
    m_failText->GetNode().SetLocalPosition({0, 0, 0});
    // An earlier refusal still fading would fight over the alpha and hide the picture before its
    // time.
    m_refusal.Stop();
    m_refusal = StartRoutine(ShowRefusal());
}

void UIredPack::endRedPack() {
    // During the cool-down the panel is left alone, because the timer from OnGrab clears it when
    // it runs out.
    if (!m_grabCooldown.IsRunning()) ClearPanel();
}

void UIredPack::OnGrab() {
    // Each grab starts the 5 seconds afresh. They outlast the 2-second roll, which leaves time to
    // read the amount.
    m_grabCooldown.Stop();
    m_grabCooldown = Delay(kGrabCooldown, {this, &UIredPack::ClearPanel});
}

void UIredPack::ClearPanel() {
    // The routines end before the nodes are hidden, as a running roll or refusal would otherwise
    // write to the panel again.
    StopAllRoutines();
    // A timer left from an earlier event would clear the panel in the middle of the next one.
    m_grabCooldown.Stop();
    for (const auto& node : {m_main, m_show, m_openEffect, m_fudai, m_getThe}) node->SetActive(false);
    m_failText->SetActive(false);
    m_moneyText->SetText("");
    m_click->message = ClickRed::Message::Nothing;
}

Routine UIredPack::CountDown(double seconds) {
    for (; seconds >= 0; seconds -= Time::Delta()) {
        // Rounds up to the second under way: 4.3 left shows 5, and the last part of a second shows
        // 1.
        m_timeText->SetNumber(static_cast<int64_t>(seconds) + 1);
        co_await NextFrame();
    }
    m_timeText->SetText("");
}

// Shows about twenty random numbers, one every 0.1 seconds for 2 seconds, and then the real
// amount.
Routine UIredPack::RollAmount(int64_t won) {
    for (const double end = Time::Now() + kRollTime; Time::Now() < end;) {
        // The upper bound is exclusive, hence the added 1 to let 9999 appear.
        m_moneyText->SetNumber(Random::Shared().Range(kLeastRolled, kMostRolled + 1));
        co_await Seconds(kRollStep);
    }
    m_moneyText->SetNumber(won);
    m_getThe->SetActive(true);
}

Routine UIredPack::ShowRefusal() {
    m_failText->SetActive(true);
    for (float left = kRefusalStay + kRefusalFade; left > 0; left -= Time::Delta()) {
        // Runs from 5 seconds down to 0. Above 2 the alpha is capped at 1; below that it falls
        // evenly, so that 1 second left gives 0.5.
        m_failText->SetAlpha(std::min(left / kRefusalFade, 1.f));
        co_await NextFrame();
    }
    m_failText->SetActive(false);
}

}  // namespace tidehall
