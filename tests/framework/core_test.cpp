/*
 * Checks the parts that the rest of the game is built on: managers made on demand, object pools,
 * the state machine, timers, cooldowns, the log switch and layered sound. Many tests let their
 * callbacks append to the one string `calls`, so a single comparison proves which callbacks ran,
 * how often and in what order. Time moves only through Pass, and tests that provoke error lines
 * set errorsExpected first.
 */
#include "engine/assets/assets.h"
#include "framework/audio/audio_mgr.h"
#include "framework/core/mono_singletion.h"
#include "framework/core/object_pool.h"
#include "framework/core/state_machine.h"
#include "framework/core/x_debug.h"
#include "framework/framework_fixture.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/time/cd_mgr.h"
#include "framework/time/timer.h"

namespace tidehall {
namespace {

using Core = FrameworkTest;

struct Manager : MonoSingletion<Manager> {
    void Init() override { ++inits; }
    int inits = 0;
};

// The first Instance() makes a node named after the type and calls Init. Once that node is
// destroyed, Instance() answers null and does not make another, so callers have to expect null. A
// component placed by hand then becomes the instance, but its Init is not called, which is why its
// count is 0.
TEST_F(Core, ASceneManagerIsMadeOnceAndStaysGoneUntilAnotherComesToLife) {
    EXPECT_EQ(Manager::Instance()->GetNode().Name(), "Manager");
    EXPECT_EQ(Manager::Instance()->inits, 1);
    Manager::Instance()->GetNode().DestroyNow();
    EXPECT_FALSE(Manager::Instance());
    Root().AddChild("placed").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance()->inits, 0);
}

struct Plain : Singletion<Plain> {
    void Init() override {
        ++inits;
        // Init asks for the instance that is just being started. It must already be registered by
        // then, or the call would make another one and start it in turn.
        seenWhileStarting = &Instance();
    }
    int inits = 0;
    Plain* seenWhileStarting = nullptr;
};

TEST_F(Core, APlainManagerIsMadeOnceAndMeetsItselfWhileItStarts) {
    Plain& plain = Plain::Instance();
    EXPECT_EQ(&Plain::Instance(), &plain);
    EXPECT_EQ(plain.inits, 1);
    EXPECT_EQ(plain.seenWhileStarting, &plain);
}

TEST_F(Core, PoolsHandOutTheOldestLivingObjectAndDestroyOnlyIdleOnes) {
    PoolManager<std::string, Handle<Node>> pools([](const std::string& key) { return &Root().AddChild(key); },
                                                 [](const std::string&, Handle<Node>& node) { node->DestroyNow(); });
    // The pool is still empty, so these calls make three separate nodes. Adding them gives them
    // back in the same order.
    const auto dead = pools.Get("a"), second = pools.Get("a"), third = pools.Get("a");
    for (const auto& node : {dead, second, third}) pools.Add("a", node);
    // The node dies while it lies in the pool, so the next Get has to pass over it and hand out
    // the second. The pool of "b" is separate and makes a node of its own.
    dead->DestroyNow();
    EXPECT_EQ(pools.Get("b")->Name(), "b");
    EXPECT_EQ(pools.Get("a"), second);
    // The third node is idle and is destroyed, while the second is in use and stays alive. The
    // pools themselves remain usable afterwards.
    pools.ClearAll();
    EXPECT_TRUE(second);
    EXPECT_FALSE(third);
    EXPECT_TRUE(pools.Get("a"));
    // Without a function to make objects, an empty pool has only an empty handle to give.
    EXPECT_FALSE((PoolManager<int, Handle<Node>>().Get(1)));
}

struct Noting : StateBase<std::string> {
    Noting(std::string id, std::string& calls) : StateBase(std::move(id)), calls(calls) {}
    // The id is read from the machine, not from the state, to show when it changes: after OnEnd of
    // the old state and before OnEnter of the new one.
    void OnEnter() override { calls += "+" + Machine->GetStateId(); }
    void OnEnd() override { calls += "-" + Machine->GetStateId(); }
    void OnUpdate() override {
        // The machine drops its states while one of them is running, and Id is read after that.
        // The machine must therefore keep the running state alive until OnUpdate returns.
        Machine->Clear();
        calls += "!" + Id;
    }
    std::string& calls;
};

TEST_F(Core, StatesEndBeforeTheNextEntersAndMayClearTheirMachine) {
    errorsExpected = true;
    StateMachine<std::string> machine;
    for (const char* id : {"a", "b", "a"}) machine.AddState<Noting>(id, calls);
    // Entering a writes +a, and entering it again does nothing. The unknown c is logged and leaves
    // a in place, then b writes -a+b. The first update clears the machine and writes !b, and the
    // second finds no state to run.
    for (const char* id : {"a", "a", "c", "b"}) machine.GoState(id);
    machine.OnUpdate();
    machine.OnUpdate();
    EXPECT_EQ(calls, "+a-a+b!b");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("StateMachine Contains State:a", "StateMachine no state:c"));
}

TEST_F(Core, RemovingTheCurrentStateEndsNothingAndLeavesNothingToTick) {
    StateMachine<std::string> machine;
    const auto state = std::make_shared<Noting>("a", calls);
    machine.AddState(state);
    machine.GoState("a");
    // Removing is not leaving: OnEnd is not called, so a state that must tidy up has to be left
    // through GoState first.
    machine.RemoveState(state);
    machine.OnUpdate();
    EXPECT_EQ(machine.GetStateId(), "");
    EXPECT_EQ(calls, "+a");
}

TEST_F(Core, TimersCountDownAndMayBeDestroyedByTheirHandlers) {
    // Timers have no clock of their own. They advance when Timer::Update is called, here at the
    // start of every frame.
    Scene::Instance().OnFrameBegin.Add(&listener, Timer::Update);
    auto doomed = std::make_unique<Timer>();
    // The handler destroys the timer from within the timer's own call, so the timer may not touch
    // itself afterwards. The missing "doomed" in the result shows that OnOver did not follow.
    doomed->OnSecond.Add(&listener, [&] { doomed.reset(); });
    doomed->OnOver.Add(Note("doomed"));
    doomed->SetTime(0);
    Timer timer;
    timer.OnSecond.Add(&listener, [&](int left) { calls += std::to_string(left); });
    timer.OnOver.Add(Note("!"));
    timer.SetTime(3);
    Pass(0.5);
    // Setting the same time again after half a second adds no second 3 to the notes.
    timer.SetTime(3);
    Pass(5);
    timer.Dispose();
    // A disposed timer stays silent even when it is given a new time.
    timer.SetTime(1);
    Pass(2);
    EXPECT_EQ(calls, "3210!");
}

TEST_F(Core, CooldownsEndOnceAndMayRestartAsTheyEnd) {
    CDMgr::Instance().OnCDOver.Add(&listener, [&](const std::string& key) {
        calls += key;
        // Only the first end restarts the cooldown. At the second end `calls` is already "aa", so
        // the key stays free.
        if (calls == "a") CDMgr::SetCD(key, 100);
    });
    // No cooldown is running under this key, so setting it to 0 ends nothing and calls nobody.
    CDMgr::SetCD("absent", 0);
    CDMgr::SetCD("a", 4);
    Pass(1);
    EXPECT_NEAR(CDMgr::Percent("a"), 0.75, 1e-4);
    Pass(4);
    EXPECT_EQ(calls, "a");
    EXPECT_TRUE(CDMgr::HaveCD("a"));
    // Setting a running cooldown to 0 ends it at once and tells the listener without waiting for a
    // frame.
    CDMgr::SetCD("a", 0);
    EXPECT_EQ(calls, "aa");
    EXPECT_EQ(CDMgr::LeftTime("a"), 0);
}

TEST_F(Core, TheLogSwitchSilencesOnlyTheGamesOwnCalls) {
    errorsExpected = true;
    XDebug::Log("open");
    XDebug::SetOpen(false);
    XDebug::Log("shut info");
    XDebug::LogWarning("shut warning");
    XDebug::LogError("shut error");
    // Lines written straight to Log do not pass the switch, and neither does the error about the
    // missing picture below.
    Log::Info("engine line");
    EXPECT_FALSE(SpriteMgr::Get("Hall/no_such_picture"));
    EXPECT_TRUE(log.Contains("open"));
    EXPECT_FALSE(log.Contains("shut"));
    EXPECT_TRUE(log.Contains("engine line"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("Hall/no_such_picture")));
}

using Sound = FrameworkTest;
constexpr const char* kA = AudioConfig::Click_button;
constexpr const char* kB = AudioConfig::Close_button;

TEST_F(Sound, MusicLayersTakeOverWaitAndComeBack) {
    const auto playing = [] { return std::pair(AudioMgr::PlayingCount(kA), AudioMgr::PlayingCount(kB)); };
    AudioMgr::PlayBack(kA, 0, true);
    AudioMgr::PlayBack(kB, 1);
    // The second request for the same music counts: after one StopBack it is still playing. Stop
    // ends it whatever the count, and the lower layer, which was waiting, is heard again.
    AudioMgr::PlayBack(kB, 1);
    AudioMgr::StopBack(kB);
    Pass(3);
    EXPECT_EQ(playing(), std::pair(0, 1));
    AudioMgr::Stop(kB);
    EXPECT_EQ(playing(), std::pair(1, 0));
    AudioMgr::StopLayer(0);
    EXPECT_EQ(playing(), std::pair(0, 0));

    AudioMgr::PlayBack(kA, 1);
    // The order of the requests does not matter. Music asked for on a lower layer waits until the
    // higher one is free.
    AudioMgr::PlayBack(kB, 0);
    EXPECT_EQ(playing(), std::pair(1, 0));
    AudioMgr::StopBack(kA);
    EXPECT_EQ(playing(), std::pair(0, 1));
}

TEST_F(Sound, EffectsRestartOrOverlapAndMissingClipsAreCaught) {
    errorsExpected = true;
    AudioMgr::Play(kA);
    // Playing a sound again restarts its one source, while PlayOverlapping adds another. Stop ends
    // both.
    AudioMgr::Play(kA);
    EXPECT_EQ(AudioMgr::PlayingCount(kA), 1);
    AudioMgr::PlayOverlapping(kA);
    EXPECT_EQ(AudioMgr::PlayingCount(kA), 2);
    AudioMgr::Stop(kA);
    EXPECT_EQ(AudioMgr::PlayingCount(kA), 0);

    // A clip loaded again after a download still has its one source.
    AudioMgr::Play(kA, true);
    Assets::Instance().Reload();
    AudioMgr::Play(kA, true);
    EXPECT_EQ(AudioMgr::PlayingCount(kA), 1);
    AudioMgr::Stop(kA);

    // An empty name is passed over silently, but a missing clip is logged with its full path.
    AudioMgr::Play("");
    AudioMgr::Play("Absent");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("no audio:Assets/HotRes/Music/Absent.mp3"));
    // A template that names a missing clip is refused as a whole, so Put returns null.
    EXPECT_FALSE(Put(R"(<AnimatorAudio><info name="Absent"/></AnimatorAudio>)"));
}

TEST_F(Sound, ANodePlaysItsClipsWhileItIsShown) {
    const auto node = Put(R"(<AnimatorAudio>
        <info name="Common/Click_button.wav" enable="true" loop="true" needClose="true"/></AnimatorAudio>)");
    Pass(2);
    EXPECT_EQ(AudioMgr::PlayingCount(kA), 1);
    // The sound loops and would go on for good, so hiding its node has to end it.
    node->SetActive(false);
    EXPECT_EQ(AudioMgr::PlayingCount(kA), 0);
}

}  // namespace
}  // namespace tidehall
