/*
 * Checks when component callbacks run, and what becomes of routines, timers and tweens when their
 * node is hidden, destroyed or moved. A Probe adds a word to the fixture's string for each
 * callback, and the tests step the virtual clock with Pass and compare the words gathered since
 * the last look. Destruction from inside a running callback is covered as well as the deferred
 * kind.
 */
#include "engine/animation/tween.h"
#include "engine/scene_fixture.h"

namespace tidehall {
namespace {

struct Probe : Component {
    explicit Probe(std::string& calls) : calls(calls) {}

    void OnCreate() override { calls += "create "; }
    void OnEnable() override { calls += "enable "; }
    void OnStart() override { calls += "start "; }
    void OnUpdate() override { calls += "update "; }
    void OnDisable() override { calls += "disable "; }
    void OnDestroy() override { calls += "destroy "; }

    Routine Count() {
        // The first increment comes before the first wait, so the count is 1 as soon as the
        // routine starts.
        for (;; co_await Seconds(0.1f)) ++count;
    }

    Routine DestroyOwnNode() {
        co_await NextFrame();
        GetNode().DestroyNow();
        // Writes to the component after its node was destroyed, so its memory must last until the
        // routine next suspends. The wait below must then never resume.
        ++count;
        co_await NextFrame();
        calls += "resumed ";
    }

    Routine Nested() {
        co_await Inner();
        calls += "after-inner ";
        co_await Tween::Scale(this, 2, 0.1f);
        calls += "after-tween ";
        co_await EndOfFrame();
        calls += "end ";
    }

    Routine Inner() {
        calls += "inner ";
        co_await Frames(2);
    }

    // Refers to the fixture's string, so the words remain readable after the probe is gone.
    std::string& calls;
    int count = 0;
};

class Lifetimes : public SceneTest {
protected:
    Probe& AddProbe(Node& node) { return static_cast<Probe&>(node.Attach(std::make_unique<Probe>(calls))); }
    // Empties the string as it returns it, so each check sees only the calls since the previous
    // one.
    std::string TakeCalls() { return std::exchange(calls, ""); }

    std::string calls;
};

TEST_F(Lifetimes, CallsComeInOrderAndWaitForTheFirstShowing) {
    Node& parent = Root().AddChild("parent");
    parent.SetActive(false);
    const Handle<Probe> probe = AddProbe(parent.AddChild("child"));
    Pass();
    // Under a hidden parent not even OnCreate has run.
    EXPECT_EQ(TakeCalls(), "");
    parent.SetActive(true);
    EXPECT_EQ(TakeCalls(), "create enable ");
    // Destroy is deferred: the handle stays valid, and the next frame still runs start and update
    // before the probe is taken down.
    parent.Destroy();
    EXPECT_TRUE(probe);
    Pass();
    EXPECT_EQ(TakeCalls(), "start update disable destroy ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->SetActive(true), std::logic_error);
}

TEST_F(Lifetimes, ANodeMayBeDestroyedFromItsOwnTimerTweenOrRoutine) {
    const std::function<void(Probe&, Callback<>)> ways[] = {
        [](Probe&, Callback<> kill) { Delay(0.05f, kill); },
        [](Probe& probe, Callback<> kill) { Tween::Scale(&probe, 2, 0.05f).OnComplete(kill); },
        [](Probe& probe, Callback<>) { probe.StartRoutine(probe.DestroyOwnNode()); },
    };
    for (const auto& way : ways) {
        Probe& probe = AddProbe(Root().AddChild("window"));
        // The callback uses the probe after destroying its node, so the component has to outlive
        // the call that is running. The third way ignores this callback and destroys the node from
        // its own routine.
        way(probe, {&probe, [&probe] {
                        probe.GetNode().DestroyNow();
                        ++probe.count;
                    }});
        // The 1.5 seconds below would let this tween finish, so its silence shows that it died
        // with its owner.
        Tween::LocalMoveX(&probe, 9, 1).OnComplete({&probe, [] { ADD_FAILURE(); }});
        Pass(1.5);
        EXPECT_TRUE(TakeCalls().ends_with("disable destroy "));
        EXPECT_EQ(Root().ChildCount(), 0);
        EXPECT_EQ(Scene::Instance().JobCount(), 0u);
    }
}

TEST_F(Lifetimes, HidingStopsRoutinesButNotDelays) {
    Node& parent = Root().AddChild("parent");
    Probe& probe = AddProbe(parent.AddChild("child"));
    probe.StartRoutine(probe.Count());
    EXPECT_EQ(probe.count, 1);
    Delay(0.5f, {&probe, [&] { probe.count += 100; }});
    Pass(0.2);
    parent.SetActive(false);
    parent.SetActive(true);
    Pass(1);
    // The count is 1 at the start and 3 after 0.2 seconds at one per 0.1. Hiding ends the routine
    // for good, even though the node is shown again, and the delay then adds 100.
    EXPECT_EQ(probe.count, 103);
}

TEST_F(Lifetimes, RoutinesAwaitRoutinesAndTweens) {
    Probe& probe = AddProbe(Root().AddChild("node"));
    // Disabling the component, unlike hiding its node, lets its routines run on.
    probe.SetEnabled(false);
    TakeCalls();
    const Task task = probe.StartRoutine(probe.Nested());
    Pass();
    EXPECT_EQ(TakeCalls(), "inner ");
    Pass();
    EXPECT_EQ(TakeCalls(), "after-inner ");
    // Six frames cover the four of the 0.1 second tween, and the wait for the end of the frame
    // adds its word within them too.
    Pass(0.15);
    EXPECT_EQ(TakeCalls(), "after-tween end ");
    EXPECT_EQ(probe.GetNode().LocalScale(), Vec3(2));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Lifetimes, TweensDelayLoopAndStop) {
    Node& node = Root().AddChild("node");
    Tween::LocalMoveX(node, 20, 0.2f).SetEase(Ease::Linear).SetDelay(0.1f).SetLoops(2, Tween::Loop::Yoyo);
    Tween::LocalMoveY(node, 100, 1).SetEase(Ease::Linear);
    // Set after the tween was made, yet x starts from 10: after the 0.1 delay and half of the 0.2
    // leg it is halfway from 10 to 20, at 15. At 0.5 seconds the second loop has brought it back
    // to 10, while y has covered half of its 100.
    node.SetLocalPosition({10, 0, 0});
    Pass(0.2);
    EXPECT_NEAR(node.LocalPosition().x, 15, 1e-3);
    Pass(0.3);
    Tween::StopAll(&node);
    Pass(1);
    EXPECT_EQ(node.LocalPosition().x, 10);
    EXPECT_NEAR(node.LocalPosition().y, 50, 1e-3);
}

TEST_F(Lifetimes, ReparentingMayKeepTheWorldPlace) {
    Node& frame = Root().AddChild("frame");
    frame.SetLocalPosition({5, 1, 0});
    frame.SetAngle(90);
    frame.SetLocalScale(2);
    Node& node = Root().AddChild("node");
    node.SetLocalPosition({5, 5, 0});
    node.SetParent(frame, Node::Keep::WorldPlace);
    // The offset from the frame is (0, 4). Turning it back by 90 degrees gives (4, 0), and halving
    // it for the frame's scale gives (2, 0).
    EXPECT_LT(glm::distance(node.LocalPosition(), Vec3(2, 0, 0)), 1e-5);
    EXPECT_NEAR(node.Angle(), 270, 1e-3);
    EXPECT_EQ(node.WorldScale(), Vec3(1));
}

}  // namespace
}  // namespace tidehall
