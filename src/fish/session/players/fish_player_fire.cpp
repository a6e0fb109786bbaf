// The shooting half of FishPlayer: the road of a shot, and the lock skill.
#include "base/checked.h"
#include "fish/session/fish/fish.h"
#include "fish/session/players/fire_gate.h"
#include "fish/session/players/fish_player.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/scene/scene_const.h"
#include "fish/session/views/fish_hud.h"
#include "fish/session/world/fish_game.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

// Pixels around a touch.
constexpr float kTouchRadius = 10;

}  // namespace

// --- Shots

void FishPlayer::Fire(Vec3 screenPoint, const ShotOrder& order) {
    // A seat without a HUD has no gun, and its shot is dropped here before it costs money or a
    // turn.
    if (const Handle<SeatView> gun = Gun()) FireEvent(*gun, gun->AimDir(screenPoint), order, nullptr);
}

void FishPlayer::Fire(float angle, const ShotOrder& order) {
    if (const Handle<SeatView> gun = Gun()) FireEvent(*gun, gun->AimDir(angle), order, nullptr);
}

void FishPlayer::Fire(Fish& target, const ShotOrder& order) {
    // The aim is taken from where the fish is on the screen at this moment. Passing the fish along
    // as well lets the bullet carry its id, which the other two overloads leave at kNoFish.
    if (const Handle<SeatView> gun = Gun()) FireEvent(*gun, gun->AimDir(target.ScreenPosition()), order, &target);
}

// Own and relayed shots share this road. An id of 0 marks a new shot, which must wait for its
// turn; a relayed one brings its id and skips the wait. The gate and the report to the room apply
// to the own seat alone.
void FishPlayer::FireEvent(SeatView& gun, const Aim& aim, ShotOrder order, Fish* target) {
    const bool isOwn = IsSelf();
    // Comes before the price is worked out, so that the shot is charged at the lowered level.
    if (isOwn) AutoSuit();
    if (order.mulriple > 0) {
        SetCurGunLv(m_room.Config().GetCannonLv(order.mulriple));
    } else {
        order.mulriple = CurMulriple();
    }

    // A shot that the gate then refuses has used up its turn all the same.
    if (order.id == 0) {
        if (Time::Now() < m_nextShotAt) return;
        m_nextShotAt = Time::Now() + SceneConst::Instance().FireCD;
    }
    const int64_t cost = ShotCost(order.mulriple);
    if (isOwn && !PassesGate(aim.angle, cost)) return;

    ++m_bulletCount;
    // The price leaves the seat as the bullet does, for relayed shots too, without waiting for an
    // answer from the room.
    AddScore(-cost);
    if (isOwn) m_room.Hud()->OnOwnShot();
    gun.OnFire();
    const int id = m_room.CurGame()->AddBullet({.id = order.id,
                                                .chairId = ChairId(),
                                                .lv = order.mulriple,
                                                .gunId = m_gunId,
                                                .type = order.type,
                                                .lockFish = target ? target->ID() : kNoFish,
                                                .origin_pos = gun.ScreenBulletPos(),
                                                .origin_dir = aim.dir});
    // A shot without a target is reported with fish 0, while the bullet itself holds kNoFish.
    if (isOwn) m_room.SendFire(id, target ? target->ID() : 0, aim.angle, order.mulriple);
}

// Lowers the cannon to what the money can pay. It never rises by itself.
void FishPlayer::AutoSuit() {
    // The level is 0 while the room has no server entry, and the division below would fail.
    if (m_room.RoomLevel() == 0) return;
    // The division rounds down: with 250 gold in a room of level 100 the limit is 2, so a cannon
    // of 5, which would cost 500, is lowered.
    const int64_t limit = Score() / m_room.RoomLevel();
    if (limit < CurMulriple()) SetCurGunLv(m_room.Config().AutoSuit(limit));
}

bool FishPlayer::PassesGate(float angle, int64_t cost) {
    const FireVerdict verdict = JudgeShot({.angle = angle,
                                           .liveBullets = m_bulletCount,
                                           .bulletLimit = SceneConst::Instance().bulletLimit,
                                           .money = Score(),
                                           .cost = cost});
    if (verdict == FireVerdict::NoMoney) OnOutOfMoney();
    return verdict == FireVerdict::Fire;
}

void FishPlayer::OnOutOfMoney() {
    if (m_room.Hud()->ShowRelief()) return;
    WindowMgr::ShowMessageBox("今日救济金次数已经领取完，请办理升级VIP或明日再来!", {.key = kNoMoneyKey});
    // Rapid asking would otherwise run into the same refusal again. When the relief window opens
    // instead, auto fire and the lock stay as they are.
    SetAutoFire(false);
    if (CanLock()) OverLock();
}

int64_t FishPlayer::ShotCost(int mulriple) const {
    // Widened before the multiplication, so that the product is not cut to an int.
    return int64_t{m_room.RoomLevel()} * mulriple;
}

bool FishPlayer::CanFireMoney() const {
    return Score() >= ShotCost(CurMulriple());
}

void FishPlayer::OnBulletHit() {
    // A hit that arrives after the count was emptied must not push it below 0, as that would raise
    // the number of bullets the gate allows.
    m_bulletCount = std::max(m_bulletCount - 1, 0);
}

// --- The lock

bool FishPlayer::CanLock() const {
    return Time::Now() < m_lockEndsAt;
}

void FishPlayer::OnSetLock(uint32_t seconds) {
    m_lockEndsAt = Time::Now() + seconds;
    // The end has just been set to now, so CanLock() is already false; what remains is to take
    // away the marker.
    if (seconds == 0) return OverLock();
    // The other seats name their fish with each shot.
    if (!IsSelf()) return;
    // A lock that is renewed keeps its fish while that one can still be hit, and looks for the
    // biggest one otherwise.
    if (Fish* fish = GetLockFish()) {
        SetLockFish(fish);
    } else {
        LockMaxFishInScreen();
    }
}

void FishPlayer::OverLock() {
    // The exchange lets the clean-up run once for each marker that was set. m_lockFishId is kept,
    // so the next lock can return to the same fish.
    if (!std::exchange(m_hasLockMarker, false)) return;
    m_lockEndsAt = 0;
    if (m_room.Hud()) m_room.Hud()->RemoveLockMarker(*this);
    if (Fish* fish = GetLockFish()) fish->RemoveLockPlayer(this);
}

Fish* FishPlayer::GetLockFish() const {
    return m_room.CurGame() ? m_room.CurGame()->GetFish(m_lockFishId, true) : nullptr;
}

void FishPlayer::SetLockFish(Fish* fish) {
    // The former fish must forget this player first, or it would go on reporting to a seat that
    // aims elsewhere.
    if (Fish* before = GetLockFish(); before && before != fish) before->RemoveLockPlayer(this);
    if (!fish) {
        m_lockFishId = kNoFish;
        // Even without a fish this sets the marker flag, so OverLock still has something to end.
        SetLockHUD(nullptr);
    } else if (CanLock()) {
        m_lockFishId = fish->ID();
        SetLockHUD(&fish->Model().GetNode());
        fish->AddLockPlayer(this, &FishPlayer::OnLockFishCannotLock);
    }
}

void FishPlayer::SetLockFishAt(Vec3 screenPoint) {
    if (!m_room.CurGame()) return;
    if (Fish* fish = m_room.CurGame()->GetFishAt(screenPoint, kTouchRadius)) SetLockFish(fish);
}

Fish* FishPlayer::LockMaxFishInScreen() {
    Fish* fish = m_room.CurGame() ? m_room.CurGame()->GetMaxFishInScreen() : nullptr;
    // With no fish in sight this passes null, which drops the old lock fish while the skill's time
    // runs on.
    SetLockFish(fish);
    return fish;
}

void FishPlayer::SetLockHUD(Node* target) {
    // Gun() is empty without a HUD, so this check also covers the use of Hud() below.
    if (!Gun()) return;
    m_hasLockMarker = true;
    m_room.Hud()->SetLockMarker(*this, target);
}

void FishPlayer::OnLockFishCannotLock(Fish& fish) {
    // A late call from a fish that was already swapped for another must not disturb the new lock.
    if (fish.ID() != m_lockFishId) return;
    if (IsSelf()) {
        LockMaxFishInScreen();
    } else {
        SetLockFish(nullptr);
    }
}

}  // namespace tidehall
