// What the world asks of the room it belongs to. As it stands it is an empty room, for a world that runs offline.
#pragma once

#include "base/handle.h"
#include "fish/session/paths/path_factor.h"

namespace tidehall {

class FishHud;
class FishPlayer;
struct CMD_C_CatchSweepFish;
struct NetReport;

class WorldHost {
public:
    virtual ~WorldHost() = default;

    virtual SeatMirror Mirror() const { return {}; }
    virtual FishPlayer* GetPlayerByChairId(int /*chair*/) const { return nullptr; }
    virtual Handle<FishHud> Hud() const { return nullptr; }

    virtual void SendHitFish(const NetReport&) {}
    virtual void SendCatchSweepFish(const CMD_C_CatchSweepFish&) {}
    virtual void SendSealSkill() {}
};

}  // namespace tidehall
