// The messages of play itself: new fish and tides, the other seats' shots, and catches.
#pragma once

#include "fish/session/room/room_listener.h"
#include "net/protocol/records/fish_scene.h"

namespace tidehall {

class PlayHandlers : public RoomListener {
public:
    explicit PlayHandlers(FishGameMgr& room);

private:
    void OnCreateFish(const FishTracList& arrivals);
    void OnFishTide(const CMD_S_SwitchScene& tide);
    void OnResetBulletID(const CMS_S_ResetBulletID_3DRP& reset);
    void OnFire(FishPlayer& player, const CMD_S_UserFire_3DRP& shot);
    void OnCatchFish(FishPlayer& player, const CMD_S_CatchFish& caught);
    void OnCatchSweepFish(const CMD_S_CatchSweepFish_3DRP& notice);
    void OnCatchSweepFishResult(const CMD_S_CatchSweepFishResult_3DRP& result);
    void OnExtraDrop(const CMD_S_ExtraCatch& drop);
};

}  // namespace tidehall
