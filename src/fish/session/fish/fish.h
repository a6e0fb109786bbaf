// One live fish: it follows its path a point a step, keeps its hit circles in the world's grid, and dies or drifts off.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/callback.h"
#include "engine/scene/node.h"
#include "fish/session/fish/f_collider.h"
#include "fish/session/fish/fish_struct.h"
#include "fish/session/paths/single_path.h"
#include "framework/core/state_machine.h"

namespace tidehall {

class FishInfo;
class FishWorld;
class SceneConst;
struct AFishConfig;

enum class FishState { Swim, Die, Frozen, Leave, FishTide };

// Handles to a fish go empty when it is released.
class Fish : public Owner {
public:
    // From the pools, parked out of sight under the scene's fish layer until its first step.
    // Nothing if its model or its path is missing.
    static std::unique_ptr<Fish> CreatFish(FishStruct data, FishWorld& world);
    static void ReleaseFish(std::unique_ptr<Fish> fish);
    static void ClearPool();

    Fish();
    virtual ~Fish();

    // One fixed step.
    void OnUpdate();

    int ID() const { return m_data.id; }
    int Lv() const { return m_data.lv; }
    FishType Type() const { return m_data.type; }
    FishInfo& Model() const;
    const AFishConfig& EffectConfig() const;

    FishState State() const { return m_stateMachine.GetStateId(); }
    void SetState(FishState state);
    // Finished: the world releases it at its next step.
    bool Remove() const { return m_remove; }
    bool IgnoreCollide() const { return m_remove || State() == FishState::Die; }

    Vec3 WorldPosition() const;
    Vec3 ScreenPosition() const;
    bool InScreen() const;
    // Out of sight before its first step and past the end of its path.
    bool IsParked() const { return m_parked; }
    // As of the last step. Empty for a fish that is parked or drifting.
    std::span<const FCollider3D> GetCollider() const { return m_collider; }
    // The place of a point of the path, in the fish layer.
    Vec3 GetPos(int index) const;

    // A net has covered the fish.
    void OnHit();
    void OnFrozenFish(bool frozen);
    virtual void SetBlood(int /*cur*/, int /*total*/) {}

    // The callback runs once, when the fish dies or leaves. A player has one lock on a fish at most.
    template <class Player, class F>
    void AddLockPlayer(Player* player, F onCannotLock) {
        RemoveLockPlayer(player);
        m_lockPlayers.emplace_back(player, std::move(onCannotLock));
    }
    void RemoveLockPlayer(const Owner* player);

protected:
    virtual void OnSpawned(const FishStruct& /*data*/) {}
    virtual bool HasState(FishState /*state*/) const { return true; }
    virtual void OnFishOver();
    virtual void OnRelease();

    FishWorld& World() const { return *m_world; }

private:
    class FishState_Swim;
    class FishState_Die;
    class FishState_Frozen;
    class FishState_Leave;
    class FishState_Tide;

    struct StartedAnimation {
        int point;
        double at;
    };

    bool InitData(FishStruct data, FishWorld& world);
    void AddStates();
    // Places the fish on its current point, ends it beyond the last, and enters its hit circles.
    void ArriveAtPoint();
    void Park();
    void Face(Vec3 position);
    void RefreshCollider();
    void PlayPathAnimation();
    void CrossFade(std::string_view clip, float seconds);
    // Whether the clip is playing and has not reached its end.
    bool IsPlaying(std::string_view clip) const;
    void OnAnimatorAction(const std::string& key);
    void NotifyCannotLock();

    FishWorld* m_world = nullptr;
    Handle<SceneConst> m_scene;
    Handle<FishInfo> m_model;
    const SinglePath* m_path = nullptr;
    FishStruct m_data;
    PathProgress m_progress;
    StateMachine<FishState> m_stateMachine;
    std::vector<FCollider3D> m_collider;
    std::vector<Callback<Fish&>> m_lockPlayers;
    std::vector<StartedAnimation> m_startedAnimations;
    // The rest animation that is playing, which a hit does not interrupt.
    std::string m_restClip;
    Vec3 m_originalScale{1};
    // A unit vector; zero until the fish has first been placed.
    Vec2 m_heading{0};
    bool m_parked = true;
    bool m_remove = false;
};

}  // namespace tidehall
