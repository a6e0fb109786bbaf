// One seat of the HUD: its cannon, multiplier and balances, which follow the player who sits there.
#pragma once

#include "fish/session/views/seat_view.h"

namespace tidehall {

class Animator;
class FishPlayer;
class Text;

// On top of each cannon's template: where its parts are.
class TurretPrefabSet : public Component {
    COMPONENT(TurretPrefabSet)

public:
    Handle<Node> AngerCircle, PaoKou, effect_quick;
    Handle<Animator> animator;
};

// One level up or down from `level`, going round at both ends.
int SteppedGunLevel(int level, int step, int bottom, int top);

class UIGun : public SeatView {
    COMPONENT(UIGun)

public:
    void SetPlayer(FishPlayer& player);
    void OnPlayerLeave();
    void OnGunCrazy(bool crazy);

    Aim AimDir(float angle) override;
    Aim AimDir(Vec3 screenPoint) override;
    void OnFire() override;
    Vec3 ScreenBulletPos() const override;
    Vec3 GoldScreenPos() const override;
    Vec3 GunPos(float offset) const override { return GunPos(Vec3(0, offset, 0)); }
    // The offset is that of the bottom left seat, and is mirrored for the others.
    Vec3 GunPos(Vec3 offset) const;

private:
    void OnCreate() override;

    void ChangeGun(int id);
    void OnQuick_Play(bool on);
    void OnSealStateChange(bool sealed);
    Aim Turn(const Aim& aim);
    void OnStepLevel(int step);
    void OnGunParentBtnClick();

    // 0 bottom left, 1 bottom right, 2 top right, 3 top left.
    int m_corner = 0;
    Handle<Text> m_mul, m_jin, m_zuan;
    Handle<Node> m_gunParent, m_goldPos, m_fengYin;
    // The level buttons, the arrow and the cannon's own button.
    Handle<Node> m_ownControls;

    Handle<FishPlayer> m_curP;
    Owner m_binding;
    Handle<TurretPrefabSet> m_gunSet;
    int m_curGun = -1;
};

}  // namespace tidehall
