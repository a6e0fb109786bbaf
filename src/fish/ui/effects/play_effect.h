// Explosions, lightning and the whirlpool: what happens in the water, over the fish.
#pragma once

#include <span>

#include "fish/ui/effects/timed_effects.h"

namespace tidehall {

class CameraShake;
class Fish;
class FishGame;

class PlayEffect : public TimedEffects {
    COMPONENT(PlayEffect)

public:
    Handle<Node> CreateEffect(Vec3 worldPoint, const std::string& name, float seconds);
    void Shake();

private:
    void OnCreate() override;

    // At a point of this node.
    Handle<Node> ShowAt(Vec2 point, const std::string& name, float seconds);
    void OnSweep(FishGame& world, Fish& sweeper, std::span<const int32_t> takenIds);
    void CreatChain(FishGame& world, const Fish& king, std::span<const int32_t> takenIds);
    void OnSummon();
    Vec2 ConverPos(Vec3 worldPoint) const { return GetNode().WorldToLocal(worldPoint); }

    Handle<CameraShake> m_shake;
};

}  // namespace tidehall
