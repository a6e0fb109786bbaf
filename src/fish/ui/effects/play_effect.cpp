/*
 * Answers the sweeps and summons of WorldEffects with pooled effects. The sweeper's type picks one
 * of two explosions, each with a camera shake, or else a lightning chain to the fish it took.
 * World points pass through ConverPos to ShowAt, and Show starts the timer that takes the effect
 * back, so no method here releases a single effect itself.
 */
#include "fish/ui/effects/play_effect.h"

#include "base/log.h"
#include "engine/scene/component_type.h"
#include "fish/session/fish/fish.h"
#include "fish/session/views/world_effects.h"
#include "fish/session/world/fish_game.h"
#include "fish/ui/effects/camera_shake.h"
#include "fish/ui/effects/lightning_uv_anim.h"
#include "framework/audio/audio_mgr.h"

namespace tidehall {
namespace {

constexpr float kBigBombSeconds = 2;
constexpr float kSmallBombSeconds = 1;
constexpr float kChainSeconds = 1;
constexpr float kSummonSeconds = 5;

}  // namespace

DEFINE_COMPONENT(PlayEffect, TimedEffects, m_shake)

void PlayEffect::OnCreate() {
    WorldEffects& effects = WorldEffects::Instance();
    effects.OnSweep.Add(this, &PlayEffect::OnSweep);
    effects.OnSummon.Add(this, &PlayEffect::OnSummon);
    effects.OnWorldReset.Add(this, &PlayEffect::ReleaseAll);
}

Handle<Node> PlayEffect::CreateEffect(Vec3 worldPoint, const std::string& name, float seconds) {
    return ShowAt(ConverPos(worldPoint), name, seconds);
}

Handle<Node> PlayEffect::ShowAt(Vec2 point, const std::string& name, float seconds) {
    const Handle<Node> effect = Show(name, point, seconds);
    // The empty handle still goes back to the caller, who must test it before use, as CreatChain
    // does.
    if (!effect) Log::Error("no fishEffect:{}", PathOf(name));
    return effect;
}

void PlayEffect::Shake() {
    m_shake->Shake();
}

void PlayEffect::OnSweep(FishGame& world, Fish& sweeper, std::span<const int32_t> takenIds) {
    if (sweeper.Type() == FishType::SHAN) {
        CreateEffect(sweeper.WorldPosition(), "quanpingbaozha", kBigBombSeconds);
        Shake();
    } else if (sweeper.Type() == FishType::QIZHI) {
        CreateEffect(sweeper.WorldPosition(), "fanweibaozha", kSmallBombSeconds);
        Shake();
    } else {
        CreatChain(world, sweeper, takenIds);
    }
}

void PlayEffect::CreatChain(FishGame& world, const Fish& king, std::span<const int32_t> takenIds) {
    const Vec2 start = ConverPos(king.WorldPosition());
    bool isFirst = true;
    for (const int32_t id : takenIds) {
        const Fish* taken = world.GetFish(id, false);
        // An id may no longer yield a fish, and the king may be among the taken; a bolt to itself
        // would have no length.
        if (!taken || taken == &king) continue;
        const Vec2 end = ConverPos(taken->WorldPosition());
        // The line stands at this node's origin, so that points in this node's coordinates also
        // fit the line's own.
        if (const Handle<Node> line = ShowAt(Vec2(0), "shandianlian", kChainSeconds)) {
            line->GetComponent<LightningUVAnim>()->ShowLightning(start, end);
        }
        // The king's end is marked once, and only when some fish is linked to it: three linked
        // fish give three lines and four of these marks.
        if (std::exchange(isFirst, false)) ShowAt(start, "diansiyu", kChainSeconds);
        ShowAt(end, "diansiyu", kChainSeconds);
    }
    // Once for the whole chain, however many fish it links.
    AudioMgr::Play("Game/ShanDianLian");
}

void PlayEffect::OnSummon() {
    ShowAt(Vec2(0), "zhaohuan", kSummonSeconds);
}

}  // namespace tidehall
