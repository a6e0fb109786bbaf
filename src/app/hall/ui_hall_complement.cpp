/*
 * Checks each frame whether the certification button is hidden, then moves the two buttons to
 * fixed heights and disables itself, since otherwise every later frame would start the tweens
 * again.
 */
#include "app/hall/ui_hall_complement.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

constexpr float kShareHeight = 160;
constexpr float kLotteryHeight = 60;
constexpr float kMoveSeconds = 1;

}  // namespace

DEFINE_COMPONENT(UIHallComplement, Component, certification, share, lottory)

void UIHallComplement::OnUpdate() {
    if (certification->IsActiveSelf()) return;
    Tween::LocalMoveY(share, kShareHeight, kMoveSeconds);
    Tween::LocalMoveY(lottory, kLotteryHeight, kMoveSeconds);
    SetEnabled(false);
}

}  // namespace tidehall
