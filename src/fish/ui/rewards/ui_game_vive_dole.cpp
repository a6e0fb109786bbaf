/*
 * Shows the relief offer by the own cannon, makes the player wait before claiming, and then shows
 * the gold granted. ShowRoot opens the bubble and starts the slide and the count-down side by
 * side. OnClaim sends the request; the room's answer reaches OnRelief, which adds the score and
 * swaps the offer for the grant until HideBubble resets everything for the next opening.
 */
#include "fish/ui/rewards/ui_game_vive_dole.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/sprite_text.h"
#include "engine/ui/text.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/views/seat_view.h"
#include "framework/audio/audio_mgr.h"
#include "net/transport/net_packet_center.h"
#include "net/transport/tcp_client_mgr.h"

namespace tidehall {
namespace {

constexpr int kWaitSeconds = 30;
constexpr float kIntervalSeconds = 3;
constexpr float kSlideSeconds = 1;
constexpr float kSlideDistance = 20;

}  // namespace

DEFINE_COMPONENT(UIGameViveDole, Component, m_showRoot, m_clickButton, m_textExplain, m_moneyText, m_timeNum, m_offer,
                 m_EffectClick, m_grant, m_distance, m_effectTime, OnClaim)

void UIGameViveDole::OnCreate() {
    Listen(this, SocketType_Room, MDM_GF_GAME, SUB_S_RELIEF, &UIGameViveDole::OnRelief);
}

void UIGameViveDole::OnUpdate() {
    if (m_showRoot->IsActive()) FollowCannon();
}

bool UIGameViveDole::ShowRoot() {
    const FishPlayer* me = FishGameMgr::Instance()->My();
    if (!me) return false;
    const tagUserRelief& relief = me->VRelief();
    const int claimsLeft = relief.byMaxCnt - relief.byCurCnt;
    if (claimsLeft <= 0) return false;
    // True here means that claims remain, not that this call opened the bubble.
    if (Time::Now() < m_intervalEnd || m_showRoot->IsActive()) return true;

    m_textExplain->SetText(fmt::format("当前已领取{}次，还剩{}次！", relief.byCurCnt, claimsLeft));
    m_showRoot->SetActive(true);
    // The node is placed first, because SlideIn reads its height to choose a direction.
    FollowCannon();
    SlideIn();
    StartRoutine(CountDown());
    return true;
}

void UIGameViveDole::FollowCannon() {
    const FishPlayer* me = FishGameMgr::Instance()->My();
    // Without a player or a gun the bubble stays at its last place.
    if (me && me->Gun()) GetNode().SetWorldPosition(me->Gun()->GunPos(0));
}

// Towards the middle of the screen.
void UIGameViveDole::SlideIn() {
    // A node with a negative y slides up, and any other slides down. With a distance of 120 the
    // root goes from 100 to 120, or from -100 to -120, while it fades in.
    const float inward = GetNode().LocalPosition().y < 0 ? 1 : -1;
    m_showRoot->SetAlpha(0);
    m_showRoot->GetNode().SetLocalPosition({0, inward * (m_distance - kSlideDistance), 0});
    Tween::Fade(m_showRoot, 1, kSlideSeconds);
    Tween::LocalMoveY(m_showRoot, inward * m_distance, kSlideSeconds).OnComplete({this, [this] { showAction(); }});
}

Routine UIGameViveDole::CountDown() {
    // The button stays locked through 30 waits of one second each.
    m_clickButton->SetInteractable(false);
    for (int left = kWaitSeconds; left > 0; --left) {
        m_timeNum->SetNumber(left);
        co_await Seconds(1);
    }
    m_timeNum->SetNumber(0);
    m_clickButton->SetInteractable(true);
    m_EffectClick->SetActive(true);
}

void UIGameViveDole::OnClaim() {
    constexpr uint8_t kZeroByte[] = {0};
    m_offer->SetActive(false);
    Send(SocketType_Room, MDM_GF_GAME, SUB_C_RELIEF, ByteView(kZeroByte), Hint::Yes);
    AudioMgr::Play(AudioConfig::XiaZhu);
    // For 3 seconds from here ShowRoot does not open the bubble again.
    m_intervalEnd = Time::Now() + kIntervalSeconds;
}

void UIGameViveDole::OnRelief(const CMD_S_Relief& grant) {
    FishPlayer* player = FishGameMgr::Instance()->GetPlayerByChairId(grant.wChair);
    if (!player) return;
    // The grant is credited to whichever seat it names; only the own one goes on to the bubble.
    player->AddScore(grant.lScore);
    if (!player->IsSelf()) return;
    m_moneyText->SetText(fmt::format("+{}", grant.lScore));
    // Ends a running count-down, or an earlier ShowGrant whose HideBubble would take this grant
    // away too soon.
    StopAllRoutines();
    StartRoutine(ShowGrant());
}

Routine UIGameViveDole::ShowGrant() {
    m_offer->SetActive(false);
    m_grant->SetActive(true);
    co_await Seconds(m_effectTime);
    HideBubble();
}

void UIGameViveDole::HideBubble() {
    // Tweens are stopped on both the group and its node, since the bubble fades as well as moves.
    Tween::StopAll(m_showRoot.Get());
    Tween::StopAll(&m_showRoot->GetNode());
    m_showRoot->SetActive(false);
    m_EffectClick->SetActive(false);
    m_grant->SetActive(false);
    // The offer is put back so that the next opening starts with it and not with the grant.
    m_offer->SetActive(true);
}

void UIGameViveDole::CloseShow() {
    StopAllRoutines();
    // Drops the pause that follows a claim, so that the next ShowRoot can open the bubble at once.
    m_intervalEnd = 0;
    HideBubble();
}

}  // namespace tidehall
