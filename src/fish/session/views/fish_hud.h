// What the session asks of the room's HUD window. It is opened with the world, before anyone is seated.
#pragma once

#include <string>

#include "fish/session/views/seat_view.h"
#include "framework/windows/ui_base.h"
#include "net/protocol/records/fish_play.h"

namespace tidehall {

class FishPlayer;
class ProgressBar;

enum class ButtonEffect { Lock, Freeze, Crazy, Rapid, LevelUp, AutoLock, AutoCrazy };

// How a skill button repeats its prop.
struct SkillRepeat {
    bool AutoUse = false;
    // The present use is already one of the repeats.
    bool isAuto = false;
};

class FishHud : public UIBase {
public:
    // --- Seats

    // Nothing for a chair that no table has.
    virtual Handle<SeatView> SeatOfChair(int chair) const = 0;
    virtual void OnGunEnter(FishPlayer& player) = 0;
    virtual void OnGunLeave(FishPlayer& player) = 0;
    // A new table. The players are already forgotten; every marker and follower goes too.
    virtual void ResetData() = 0;

    // --- Messages of the room

    virtual void OnBulletInfo(const CMD_S_BulletInfo& crazy) = 0;
    virtual void OnFrozenFish(const CMD_S_FishFrozen& freeze) = 0;
    virtual void OnExtraDrop(const CMD_S_ExtraCatch& drop) = 0;
    virtual void OnBuyProp(const CMD_S_BuyProp& purchase) = 0;
    virtual void OnFishTide() = 0;
    // Someone has caught a reward fish.
    virtual void CheckLottery() = 0;

    // --- The own seat

    // A shot has left: it charges the rapid-fire bar while that is active.
    virtual void OnOwnShot() = 0;
    // Rapid fire runs for that long; 0 ends it.
    virtual void OnRapidFire(float seconds) = 0;
    // A shot cannot be paid. True when the relief panel takes over.
    virtual bool ShowRelief() = 0;
    virtual SkillRepeat RepeatOf(FishPropType prop) const = 0;
    // The position is in the UI camera's world. Only LevelUp has one, and an amount.
    virtual void PlayButtonEffect(ButtonEffect effect, Vec3 position, int64_t amount) = 0;

    // --- Markers that follow a node of the world

    // Gives the player an aim marker on first use. It is hidden while the target is null.
    virtual void SetLockMarker(const FishPlayer& player, Node* target) = 0;
    virtual void RemoveLockMarker(const FishPlayer& player) = 0;
    virtual Handle<ProgressBar> TakeBloodBar(const std::string& key, Node& hangingPoint) = 0;
    virtual void ReleaseBloodBar(const std::string& key, Handle<ProgressBar> bar) = 0;

    // Both are raised by the session: a snake has entered; the own wealth-god period has begun.
    CallbackList<> SnakeKing;
    CallbackList<> Onwealth;
};

}  // namespace tidehall
