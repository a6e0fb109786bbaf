// The messages about what a seat is armed with: props, skills, cannon levels and skins.
#pragma once

#include "fish/session/room/room_listener.h"
#include "fish/session/views/fish_hud.h"

namespace tidehall {

// What the own HUD plays when some seat has used a prop, given how the own button repeats it.
std::optional<ButtonEffect> EffectOfProp(FishPropType prop, bool isOwnSeat, SkillRepeat button);

class PropHandlers : public RoomListener {
public:
    explicit PropHandlers(FishGameMgr& room);

private:
    void OnBuyProp(const CMD_S_BuyProp& purchase);
    void OnBuyPropError(const CMD_S_BuyPropError& refusal);
    void OnUseProp(const CMD_S_UsePropRS& answer);
    void OnFrozenFish(const CMD_S_FishFrozen& freeze);
    void OnSetLockInfo(FishPlayer& player, const CMD_S_SetLock& lock);
    void OnCallFish(const CMD_S_CallFish& summon);
    void OnBulletInfo(const CMD_S_BulletInfo& crazy);
    void OnUseTorpedo(FishPlayer& player, const CMD_S_UseTorpedo& torpedo);

    void OnUseSkill_Result(const CMD_S_UseSkillRS& answer);
    void OnUseSkill_SetState(FishPlayer& player, const CMD_S_SetSkState& state);
    void OnRapidFire(FishPlayer& player, uint32_t seconds);

    void OnSwitchCannon(FishPlayer& player, const CMD_S_SwitchCannon& change);
    void OnLevelUpCannon(FishPlayer& player, const CMD_S_LevelUpCannon& unlock);
};

}  // namespace tidehall
