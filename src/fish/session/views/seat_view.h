// What the session asks of one seat's cannon on the HUD.
#pragma once

#include "engine/scene/component.h"
#include "fish/session/players/aim.h"

namespace tidehall {

class SeatView : public Component {
public:
    // Both turn the cannon. See AimAtAngle and AimAlong; without a cannon model the aim is all zero.
    virtual Aim AimDir(float angle) = 0;
    virtual Aim AimDir(Vec3 screenPoint) = 0;
    // The recoil, the muzzle flash and the sound of a shot.
    virtual void OnFire() = 0;

    // In screen pixels: where bullets start, and where coins land.
    virtual Vec3 ScreenBulletPos() const = 0;
    virtual Vec3 GoldScreenPos() const = 0;
    // In the UI camera's world: the cannon's base, moved that far toward the middle of the screen.
    virtual Vec3 GunPos(float offset) const = 0;
};

}  // namespace tidehall
