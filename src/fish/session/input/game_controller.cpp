/*
 * Folds finger events into a shooting flag and an aim point, then makes at most one attempt to
 * fire per frame. A locked fish goes first; the aim point is used when the player cannot lock or
 * no target is found. Fingers are read before firing, so a press counts in the same frame.
 */
#include "fish/session/input/game_controller.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "fish/session/fish/fish.h"
#include "fish/session/players/fish_player.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

void GameController::SetPlayer(FishPlayer* player) {
    m_player = player;
}

// The finger may lift unseen.
void GameController::OnDisable() {
    m_isShooting = false;
}

void GameController::OnUpdate() {
    for (const Finger& finger : Input::Instance().Fingers()) Follow(finger);
    if (!m_player || (m_player->CanLock() && FireAtLockedFish())) return;
    if (m_isShooting || m_player->AutoFire()) m_player->Fire(m_curPos);
}

void GameController::Follow(const Finger& finger) {
    if (finger.up) {
        m_isShooting = false;
    } else if (!finger.down) {
        // A drag moves the aim only after a press off the UI has started the shooting.
        if (m_isShooting && finger.delta != Vec2(0)) m_curPos = {finger.position, 0};
    } else if (m_player && !EventSystem::Instance().IsFingerOverUI(finger.id)) {
        m_isShooting = true;
        m_curPos = {finger.position, 0};
        if (m_player->CanLock()) m_player->SetLockFishAt(m_curPos);
    }
}

bool GameController::FireAtLockedFish() {
    Fish* target = m_player->GetLockFish();
    if (!target || !target->InScreen()) target = m_player->LockMaxFishInScreen();

    const bool canFire = target && m_player->CanFireMoney();
    if (canFire) {
        m_player->Fire(*target);
    } else if (target && m_mayWarnOfMoney) {
        WindowMgr::ShowMessageBox("钱不够了!", {.key = FishPlayer::kNoMoneyKey});
    }
    // Only a frame in which a shot could be paid for re-arms the warning, so staying short of
    // money does not raise a message every frame.
    m_mayWarnOfMoney = canFire;
    // True even when the money is short, which keeps OnUpdate from firing at the aim point
    // instead.
    return target != nullptr;
}

}  // namespace tidehall
