// Turns touches, auto fire and the lock skill into requests to fire, once a frame. The player's gate decides the rest.
#pragma once

#include "framework/core/mono_singletion.h"

namespace tidehall {

class FishPlayer;
struct Finger;

class GameController : public MonoSingletion<GameController> {
public:
    void SetPlayer(FishPlayer* player);

private:
    void OnDisable() override;
    void OnUpdate() override;

    void Follow(const Finger& finger);
    // False when there is nothing to lock on to.
    bool FireAtLockedFish();

    Handle<FishPlayer> m_player;
    bool m_isShooting = false;
    // Kept after the finger lifts, for auto fire.
    Vec3 m_curPos{0};
    bool m_mayWarnOfMoney = true;
};

}  // namespace tidehall
