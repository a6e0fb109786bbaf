// What a fish does in each of its states.
#include "engine/animation/animator.h"
#include "fish/session/fish/fish.h"
#include "fish/session/fish/fish_body.h"
#include "fish/session/fish/fish_info.h"
#include "fish/session/scene/scene_const.h"

namespace tidehall {

// Gives each state its fish and passes its id to the state machine's base class.
template <FishState kId>
class StateOfFish : public StateBase<FishState> {
public:
    explicit StateOfFish(Fish& fish) : StateBase(kId), m_fish(fish) {}

protected:
    Fish& m_fish;
};

class Fish::FishState_Swim : public StateOfFish<FishState::Swim> {
public:
    using StateOfFish::StateOfFish;

    void OnUpdate() override {
        m_fish.m_path->Advance(m_fish.m_progress);
        // Comes before ArriveAtPoint, which ends the parking: PlayPathAnimation still has to see
        // m_parked to start the first clip without a fade.
        m_fish.PlayPathAnimation();
        m_fish.ArriveAtPoint();
    }
};

class Fish::FishState_Leave : public StateOfFish<FishState::Leave> {
public:
    using StateOfFish::StateOfFish;

    void OnUpdate() override {
        // Hurries along the path without its animations. A fish 240 points short of the count
        // parks on step 20 and ends on step 21.
        m_fish.m_progress.point += kPointsPerStep;
        m_fish.ArriveAtPoint();
    }

private:
    static constexpr int kPointsPerStep = 12;
};

class Fish::FishState_Frozen : public StateOfFish<FishState::Frozen> {
public:
    using StateOfFish::StateOfFish;

    void OnEnter() override { m_fish.Model().body->SetFrozen(true); }
    // Progress stands still, but the circles are entered anew each step, so the fish can still be
    // hit.
    void OnUpdate() override { m_fish.RefreshCollider(); }
    void OnEnd() override { m_fish.Model().body->SetFrozen(false); }
};

class Fish::FishState_Die : public StateOfFish<FishState::Die> {
public:
    using StateOfFish::StateOfFish;

    void OnEnter() override {
        m_fish.CrossFade(kClip, kFade);
        // A model without an animator or without this clip would otherwise never finish dying.
        m_endTime = Time::Now() + kLongest;
        // Players lose their lock as the death begins, not when the clip ends.
        m_fish.NotifyCannotLock();
    }

    void OnUpdate() override {
        const Animator* animator = m_fish.Model().animator.Get();
        // The name is checked too, since the time of another clip says nothing about this one.
        const bool hasPlayed = animator && animator->CurrentClip() == kClip && animator->NormalizedTime() >= 1;
        if (hasPlayed || Time::Now() >= m_endTime) m_fish.m_remove = true;
    }

private:
    static constexpr std::string_view kClip = "Dead";
    static constexpr float kFade = 0.5f;
    static constexpr float kLongest = 5;

    double m_endTime = 0;
};

// Swept off to the left, faster and faster, spinning.
class Fish::FishState_Tide : public StateOfFish<FishState::FishTide> {
public:
    using StateOfFish::StateOfFish;

    void OnEnter() override {
        // The state object lives as long as its pooled fish, so an earlier tide may have left its
        // time here.
        m_time = 0;
        // Nothing refills the circles in this state, so a drifting fish has none.
        m_fish.m_collider.clear();
    }

    void OnUpdate() override {
        m_time += kTimePerStep;
        // This is the distance for one step, not the total: 0.0042 on the first step and 0.7 on
        // the fiftieth, when m_time reaches 1.
        const float distance = 0.2f * m_time + 0.5f * m_time * m_time;
        const float degrees = 10 * m_time + 10 * m_time * m_time;
        Node& node = m_fish.Model().GetNode();
        node.SetWorldPosition(node.WorldPosition() + kCurrent * distance);
        node.SetWorldRotation(EulerToQuat({0, 0, -degrees}) * node.WorldRotation());
        if (node.WorldPosition().x < GoneAt()) m_fish.OnFishOver();
    }

private:
    static constexpr float kTimePerStep = 0.02f;
    static constexpr Vec3 kCurrent{-1, 0, 0.5f};
    static constexpr float kGoneAt = -20;

    // Further out for a long fish or a wide screen, where the fish would otherwise vanish in full view.
    float GoneAt() const {
        const FishInfo& model = m_fish.Model();
        const float leftEdge = m_fish.m_scene->FishParent->WorldPosition().x;
        // With the edge at -12, a half length of 200 and a scale of 0.05, the fish goes at -22
        // instead of -20.
        return std::min(kGoneAt, leftEdge - model.body->HalfLength() * model.GetNode().WorldScale().x);
    }

    float m_time = 0;
};

void Fish::AddStates() {
    m_stateMachine.AddState<FishState_Swim>(*this);
    m_stateMachine.AddState<FishState_Die>(*this);
    m_stateMachine.AddState<FishState_Frozen>(*this);
    m_stateMachine.AddState<FishState_Leave>(*this);
    m_stateMachine.AddState<FishState_Tide>(*this);
}

}  // namespace tidehall
