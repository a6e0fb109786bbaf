/*
 * Runs tweens as scheduled jobs. The factories wrap a getter and setter in one function of
 * progress, and Start gives it to a TweenJob, schedules that and lists it for StopAll. On each
 * update the job turns the elapsed time into a lap and a fraction, eases it and calls the
 * function. The chained setters change the job through Running, and so have no effect once it has
 * ended.
 */
#include "engine/animation/tween.h"

#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "base/singletion.h"
#include "engine/animation/curve.h"

namespace tidehall {

class TweenJob : public Job {
public:
    TweenJob(const Owner& target, float seconds, std::function<void(float)> apply)
        : Job(target.Life()), m_seconds(seconds), m_apply(std::move(apply)) {}

    void Tick(FramePhase phase) override {
        if (phase != FramePhase::Update) return;
        // Time is taken from the job's creation instead of being summed up, so a changed delay
        // counts from there too.
        const double elapsed = Time::Now() - m_madeAt - delay;
        // The function is not called during the delay, which is what postpones reading the start
        // value.
        if (elapsed < 0) return;
        // A duration of 0 or less finishes at once, even with endless loops, and so never reaches
        // the division below. The tolerance accepts a clock that falls just short of the end.
        if (m_seconds <= 0 || (loops >= 0 && elapsed >= m_seconds * loops - kRounding)) return Finish();
        // With 0.5 seconds a lap, 0.75 elapsed is lap 1 at 0.5.
        const auto lap = static_cast<int64_t>(elapsed / m_seconds);
        Apply(lap, static_cast<float>(elapsed / m_seconds - static_cast<double>(lap)));
    }

    void Finish() {
        // The life ends first, so the setter and the callback run on a job that is already over.
        EndLife();
        // The last lap decides where a Yoyo rests: two loops end on lap 1, which is reversed, so
        // the value returns to its start.
        Apply(std::max(loops - 1, 0), 1);
        onComplete();
    }

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Tween::Loop loop = Tween::Loop::Restart;
    Callback<> onComplete;

private:
    static constexpr double kRounding = 1e-5;

    // Odd Yoyo laps reverse the time before easing, so the way back retraces the same curve.
    void Apply(int64_t lap, float t) { m_apply(Eased(ease, loop == Tween::Loop::Yoyo && lap % 2 == 1 ? 1 - t : t)); }

    double m_madeAt = Time::Now();
    float m_seconds;
    std::function<void(float)> m_apply;
};

namespace {

// The tweens that StopAll searches.
struct LiveTweens : Singletion<LiveTweens> {
    struct Entry {
        // Only compared as an address, never followed, so it may outlive the target.
        const Owner* target;
        Task task;
    };

    void Add(const Owner* target, Task task) {
        // Ended tweens are swept out only when the list is full, just before it would have to
        // grow.
        if (entries.size() == entries.capacity()) {
            std::erase_if(entries, [](const Entry& entry) { return !entry.task.IsRunning(); });
        }
        entries.push_back({target, std::move(task)});
    }

    std::vector<Entry> entries;
};

template <class T>
Tween OfNode(Node* node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
    return Tween::Property<T>(
        node, [=] { return (node->*get)(); }, [=](T value) { (node->*set)(value); }, to, seconds);
}

Tween AlongAxis(Node* node, int axis, float to, float seconds) {
    const auto set = [=](float value) {
        // Reading the position anew at each step keeps the other axes, so X and Y tweens can run
        // together.
        Vec3 position = node->LocalPosition();
        position[axis] = value;
        node->SetLocalPosition(position);
    };
    return Tween::Property<float>(
        node, [=] { return node->LocalPosition()[axis]; }, set, to, seconds);
}

}  // namespace

Tween Tween::Start(const Owner* target, float seconds, std::function<void(float)> apply) {
    // This check also covers the factories' lambdas, which hold the same null pointer but are then
    // never called.
    if (!target) return {};
    auto job = std::make_unique<TweenJob>(*target, seconds, std::move(apply));
    Tween tween(job.get());
    Schedule(std::move(job));
    LiveTweens::Instance().Add(target, tween);
    return tween;
}

Tween Tween::LocalMove(NodeRef target, Vec3 to, float seconds) {
    return OfNode<Vec3>(target.node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Tween::LocalMoveX(NodeRef target, float to, float seconds) {
    return AlongAxis(target.node, 0, to, seconds);
}

Tween Tween::LocalMoveY(NodeRef target, float to, float seconds) {
    return AlongAxis(target.node, 1, to, seconds);
}

Tween Tween::AnchoredMove(NodeRef target, Vec2 to, float seconds) {
    return OfNode<Vec2>(target.node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween Tween::Scale(NodeRef target, Vec3 to, float seconds) {
    return OfNode<Vec3>(target.node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Tween::Rotate(NodeRef target, Vec3 toDegrees, float seconds) {
    return Start(target.node, seconds,
                 [node = target.node, to = EulerToQuat(toDegrees), from = std::optional<Quat>()](float t) mutable {
                     // The first call comes after the delay, so the turn starts from the rotation
                     // at that moment.
                     if (!from) from = node->LocalRotation();
                     node->SetLocalRotation(glm::slerp(*from, to, t));
                 });
}

Tween Tween::Value(const Owner* target, float from, float to, float seconds, std::function<void(float)> set) {
    return Start(target, seconds, [from, to, set = std::move(set)](float t) { set(Lerp(from, to, t)); });
}

void Tween::StopAll(const Owner* target) {
    for (const auto& entry : LiveTweens::Instance().entries) {
        if (entry.target == target) entry.task.Stop();
    }
}

TweenJob* Tween::Running() const {
    // The cast relies on Start, which gives a tween no other kind of job.
    return IsRunning() ? static_cast<TweenJob*>(m_job.Get()) : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (TweenJob* job = Running()) job->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenJob* job = Running()) job->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, Loop loop) const {
    if (TweenJob* job = Running()) {
        job->loops = count;
        job->loop = loop;
    }
    return *this;
}

Tween Tween::OnComplete(Callback<> call) const {
    if (TweenJob* job = Running()) job->onComplete = std::move(call);
    return *this;
}

}  // namespace tidehall
