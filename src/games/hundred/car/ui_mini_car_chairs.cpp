/*
 * Adds up what a seat's occupant has bet in the round and plays an effect when the sum reaches the
 * next threshold. Sum and threshold count belong together: both return to zero on a clear and when
 * the occupant changes. A click on an empty seat asks the server for it.
 */
#include "games/hundred/car/ui_mini_car_chairs.h"

#include "base/checked.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "games/table/smale_game_effect_control.h"
#include "net/protocol/games/hundred.h"
#include "net/transport/tcp_client_mgr.h"

namespace tidehall {

using namespace hundred;

namespace {

constexpr int64_t kJettonScoreEffect[] = {5'000'000, 10'000'000};
constexpr float kEffectTime = 2;
constexpr float kShakeTime = 0.5f;
constexpr float kShakeReach = 5;
constexpr float kShakeSwings = 5;

}  // namespace

DEFINE_COMPONENT(UIMiniCarChairs, UIMiniNiuniuChair, m_seat, m_body, m_downArrows, m_EffectPos, SendCancelOccupy)

void UIMiniCarChairs::AddJettonScore(int64_t amount) {
    m_placeJettonScore = AddMoney(m_placeJettonScore, amount);
    // A first bet of 12,000,000 plays only the 5,000,000 effect; the next bet, however small,
    // plays the other. Past the last threshold the pointer is null.
    const int64_t* threshold = At(kJettonScoreEffect, m_thresholdsPassed);
    if (!threshold || m_placeJettonScore < *threshold) return;
    ++m_thresholdsPassed;
    SmaleGameEffectControl::PlayEffect(*m_EffectPos, *threshold, Vec2(0), {}, kEffectTime);
}

void UIMiniCarChairs::ClearJettonScore() {
    m_placeJettonScore = 0;
    m_thresholdsPassed = 0;
}

void UIMiniCarChairs::ShakeAnim(float delay) {
    const auto swing = [body = m_body](float t) {
        // The factor 1 - t damps the five swings, so the body ends at 0: at t = 0.05 it stands at
        // 4.75.
        body->SetAnchoredPosition({std::sin(t * kShakeSwings * 2 * kPi) * kShakeReach * (1 - t), 0});
    };
    Tween::Value(m_body.Get(), 0, 1, kShakeTime, swing).SetEase(Ease::Linear).SetDelay(delay);
}

void UIMiniCarChairs::OnOccupantChanged() {
    ClearJettonScore();
    m_downArrows->SetActive(Player() && Player()->IsSelf());
}

void UIMiniCarChairs::OnClickEvent() {
    if (Player()) return UIMiniNiuniuChair::OnClickEvent();
    const CMD_C_OccupySeat request{.cbOccupySeatIndex = static_cast<uint8_t>(m_seat)};
    Send(SocketType_Room, MDM_GF_GAME, SUB_C_OCCUPYSEAT, request, Hint::Yes);
}

void UIMiniCarChairs::SendCancelOccupy() {
    Send(SocketType_Room, MDM_GF_GAME, SUB_C_QUIT_OCCUPYSEAT, {}, Hint::Yes);
}

}  // namespace tidehall
