// What the world makes of the server's decisions: catches, sweeps, drops, freezes, summons and torpedoes.
// A message about a fish that the world does not have is ignored; one about an empty seat still kills its fish.
#pragma once

#include <string>

#include "base/owner.h"
#include "engine/scene/geometry.h"
#include "fish/session/tables/effect_types.h"
#include "net/protocol/records/fish_play.h"

namespace tidehall {

class Fish;
class FishGame;

// How many coins fly for a fish of that multiple, drawn by chance.
int GetDropGlod(int multiple);
// As many as one message holds.
std::vector<int32_t> IdsOf(std::span<Fish* const> fishs);

class Outcomes : public Owner {
public:
    explicit Outcomes(FishGame& world) : m_world(world) {}

    void OnCacthFish(const CMD_S_CatchFish& caught);
    // Reports the fish within the sweep's reach. They live on until the result arrives.
    void OnCatchSweepFish(const CMD_S_CatchSweepFish_3DRP& notice);
    void OnCatchSweepFishResult(const CMD_S_CatchSweepFishResult_3DRP& result);
    void OnExtraDrop(const CMD_S_ExtraCatch& drop);
    void OnFrozenFish(const CMD_S_FishFrozen& freeze);
    void CallFish(const CMD_S_CallFish& summon);
    void OnUseTorpedo(const CMD_S_UseTorpedo& torpedo);

private:
    std::vector<Fish*> SweptBy(const Fish& sweeper) const;
    void ShowCatch(Fish& fish, EffectState moment, int chairId, int64_t fishScore, int extraMul);
    // False, and nothing flies, when the seat is empty.
    bool FlyCoins(Vec3 from, int chairId, int coins) const;
    void RandomDialogue(const Fish& fish);
    void OnTorpedoArrived(const CMD_S_UseTorpedo& torpedo, Vec3 point);
    bool IsOwnChair(int chairId) const;

    FishGame& m_world;
    std::string m_lastDialogue;
};

}  // namespace tidehall
