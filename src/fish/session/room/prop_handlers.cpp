/*
 * Handles the messages about props, skills and cannons, passing each result to the seat concerned,
 * the world's outcomes or the HUD. Answers to requests first end the loading display, then show a
 * refusal or apply the result. Effects that belong to the own player's HUD, fire rate or account
 * are held back for other seats by IsSelf, while the state kept in a FishPlayer is updated for
 * whoever sits there.
 */
#include "fish/session/room/prop_handlers.h"

#include "base/log.h"
#include "fish/session/players/fire_gate.h"
#include "fish/session/world/outcomes.h"
#include "framework/time/cd_mgr.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

// Shared by the refusals of props and of skills.
constexpr const char* kUseRefusedKey = "使用道具返回";
constexpr float kLevelUpEffectOffset = 4.5f;
// Passed for button effects that have no sum to show; a cannon level-up passes its real score
// instead.
constexpr int64_t kNoAmount = -1;

}  // namespace

// A use by hand plays its effect each time, a repeating button only at its beginning. For PropLock
// with AutoUse set, the result is AutoLock while isAuto is false and nothing once it is true.
// Freezing has no repeating effect.
std::optional<ButtonEffect> EffectOfProp(FishPropType prop, bool isOwnSeat, SkillRepeat button) {
    const bool isByHand = isOwnSeat && !button.AutoUse;
    const bool beginsRepeating = button.AutoUse && !button.isAuto;
    if (prop == FishPropType::PropForzen && isByHand) return ButtonEffect::Freeze;
    if (prop == FishPropType::PropLock && isByHand) return ButtonEffect::Lock;
    if (prop == FishPropType::PropLock && beginsRepeating) return ButtonEffect::AutoLock;
    if (prop == FishPropType::PropCrazy && isByHand) return ButtonEffect::Crazy;
    if (prop == FishPropType::PropCrazy && beginsRepeating) return ButtonEffect::AutoCrazy;
    return std::nullopt;
}

// The answers to buying and using are registered with plain On, so that the loading display is
// ended even when there is no world or the chair is empty.
PropHandlers::PropHandlers(FishGameMgr& room) : RoomListener(room) {
    On(MDM_GF_GAME, SUB_S_BUY_PROP, &PropHandlers::OnBuyProp);
    On(MDM_GF_GAME, SUB_S_BUY_PROP_ERROR, &PropHandlers::OnBuyPropError);
    On(MDM_GF_GAME, SUB_S_USE_PROP_RS, &PropHandlers::OnUseProp);
    OnInWorld(MDM_GF_GAME, SUB_S_FISH_FROZEN, &PropHandlers::OnFrozenFish);
    OnForSeat(SUB_S_SET_LOCK, &CMD_S_SetLock::wChair, &PropHandlers::OnSetLockInfo);
    OnInWorld(MDM_GF_GAME, SUB_S_CALL_FISH, &PropHandlers::OnCallFish);
    On(MDM_GF_GAME, SUB_S_BULLET_INFO, &PropHandlers::OnBulletInfo);
    OnForSeat(SUB_S_USE_TORPEDO, &CMD_S_UseTorpedo::wChair, &PropHandlers::OnUseTorpedo);
    On(MDM_GF_GAME, SUB_S_USE_SKILL_RS, &PropHandlers::OnUseSkill_Result);
    OnForSeat(SUB_S_SET_SK_STATE, &CMD_S_SetSkState::Chair, &PropHandlers::OnUseSkill_SetState);
    OnForSeat(SUB_S_SWITCH_CANNON, &CMD_S_SwitchCannon::wChair, &PropHandlers::OnSwitchCannon);
    OnForSeat(SUB_S_LEVELUP_CANNON, &CMD_S_LevelUpCannon::wChair, &PropHandlers::OnLevelUpCannon);
}

// --- Props

void PropHandlers::OnBuyProp(const CMD_S_BuyProp& purchase) {
    UINetLoading::EndLoading();
    if (m_room.Hud()) m_room.Hud()->OnBuyProp(purchase);
}

void PropHandlers::OnBuyPropError(const CMD_S_BuyPropError& refusal) {
    UINetLoading::EndLoading();
    // Code 0 is no error: the loading ends and no box appears.
    if (refusal.byErr != 0) WindowMgr::ShowMessageBox(refusal.GetErrStr(), {.key = "购买道具失败返回"});
}

void PropHandlers::OnUseProp(const CMD_S_UsePropRS& answer) {
    UINetLoading::EndLoading();
    if (answer.byErr != 0) {
        WindowMgr::ShowMessageBox(answer.GetErrStr(), {.key = kUseRefusedKey});
        return;
    }
    const FishPlayer* player = m_room.GetPlayerByChairId(answer.wChair);
    const std::string cooldown = player ? player->SkillKey(answer.enPropType) : "";
    // An empty key stands both for an empty chair and for a prop without a cooldown, so past this
    // line player is not null.
    if (cooldown.empty()) return;
    if (const Handle<FishHud> hud = m_room.Hud()) {
        const auto effect = EffectOfProp(answer.enPropType, player->IsSelf(), hud->RepeatOf(answer.enPropType));
        if (effect) hud->PlayButtonEffect(*effect, Vec3(0), kNoAmount);
    }
    // Outside the HUD block, because the cooldown has to run even when there is no HUD to play an
    // effect.
    CDMgr::SetCD(cooldown, static_cast<float>(answer.dwTime));
}

void PropHandlers::OnFrozenFish(const CMD_S_FishFrozen& freeze) {
    m_room.WorldOutcomes()->OnFrozenFish(freeze);
    if (m_room.Hud()) m_room.Hud()->OnFrozenFish(freeze);
}

void PropHandlers::OnSetLockInfo(FishPlayer& player, const CMD_S_SetLock& lock) {
    player.OnSetLock(lock.dwTime);
}

void PropHandlers::OnCallFish(const CMD_S_CallFish& summon) {
    m_room.WorldOutcomes()->CallFish(summon);
}

void PropHandlers::OnBulletInfo(const CMD_S_BulletInfo& crazy) {
    if (m_room.Hud()) m_room.Hud()->OnBulletInfo(crazy);
}

void PropHandlers::OnUseTorpedo(FishPlayer& player, const CMD_S_UseTorpedo& torpedo) {
    player.AddScore(torpedo.llScore);
    m_room.WorldOutcomes()->OnUseTorpedo(torpedo);
}

// --- Skills

void PropHandlers::OnUseSkill_Result(const CMD_S_UseSkillRS& answer) {
    UINetLoading::EndLoading();
    if (answer.ErrNo != 0) WindowMgr::ShowMessageBox(answer.GetErrStr(), {.key = kUseRefusedKey});
}

void PropHandlers::OnUseSkill_SetState(FishPlayer& player, const CMD_S_SetSkState& state) {
    // Both known skills return from the switch, so only an unknown type reaches the warning. A
    // time of 0 switches a skill off, any other switches it on.
    switch (FishSkill(state.Type)) {
        case FishSkill::RapidFire: return OnRapidFire(player, state.Time);
        case FishSkill::Seal: return player.SetSealState(state.Time != 0);
    }
    Log::Warning("未拥有此技能{}", state.Type);
}

void PropHandlers::OnRapidFire(FishPlayer& player, uint32_t seconds) {
    player.quick_state = seconds != 0;
    // SetRapidFire takes no seat, so another player's skill must not get as far as that call.
    if (!player.IsSelf()) return;
    SetRapidFire(player.quick_state);
    if (const Handle<FishHud> hud = m_room.Hud()) {
        // Told of 0 seconds as well, so that the HUD learns of the end; the button effect below is
        // for the start alone.
        hud->OnRapidFire(static_cast<float>(seconds));
        if (player.quick_state) hud->PlayButtonEffect(ButtonEffect::Rapid, Vec3(0), kNoAmount);
    }
}

// --- Cannons

void PropHandlers::OnSwitchCannon(FishPlayer& player, const CMD_S_SwitchCannon& change) {
    player.SetGunId(change.byType);
    // Comes after SetGunId, so that listeners who read the player find the new cannon.
    m_room.CannonSwitchCallBack(player);
}

void PropHandlers::OnLevelUpCannon(FishPlayer& player, const CMD_S_LevelUpCannon& unlock) {
    // Score and highest level are updated for any seat; what follows the IsSelf test concerns the
    // own player alone.
    player.AddScore(unlock.llSCORE);
    player.SetMaxGunLv(unlock.byLevel);
    if (!player.IsSelf()) return;
    // The effect starts at the gun, so it is left out when the seat has no view. The account's
    // cannon level is stored either way.
    if (const Handle<SeatView> gun = player.Gun()) {
        m_room.Hud()->PlayButtonEffect(ButtonEffect::LevelUp, gun->GunPos(kLevelUpEffectOffset), unlock.llSCORE);
    }
    UserData::Instance().SetByCannonLevel(unlock.byLevel);
}

}  // namespace tidehall
