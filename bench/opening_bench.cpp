// How long the player waits for something to appear, each the first time, when nothing of it is cached.
//   SplashShown should take under 500 ms, and every WindowOpened under 25 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "entering.h"
#include "framework/windows/window_mgr.h"
#include "net/protocol/game_kind.h"

namespace tidehall {
namespace {

void SplashShown(benchmark::State& state) {
    Harness harness;
    for (auto _ : state) {
        harness.Wait("UIGameAdvice");
        benchmark::DoNotOptimize(harness.DrawCalls());
    }
}
BENCHMARK(SplashShown)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// A frame as the player sees it: up to its finished draw list.
template <class Work>
double SecondsOf(Work work, Harness& harness) {
    const auto start = std::chrono::steady_clock::now();
    work();
    benchmark::DoNotOptimize(harness.DrawCalls());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

using Prepare = std::function<void(Harness&)>;

// From the call that opens the window to the end of its first frame. Windows of the games lie in their archives.
void WindowOpened(benchmark::State& state, const Prepare& prepare, const std::string& path) {
    Harness harness;
    prepare(harness);
    // The harness draws only when asked, and a player has seen the screen by now.
    harness.DrawCalls();
    for (auto _ : state) {
        const double seconds = SecondsOf(
            [&] {
                const Handle<UIBase> window =
                    path.starts_with("Assets/") ? WindowMgr::CreateUIByArchive(path) : WindowMgr::CreateUIByPath(path);
                if (!window) state.SkipWithError("it did not open");
                harness.Step();
            },
            harness);
        state.SetIterationTime(seconds);
    }
}

// Windows that the game opens itself on the way into a screen: the time of the frame in which the window first is
// open, which holds the call that opened it. When the step that begins the way runs frames of its own, all of them
// count.
void WindowOpenedOnTheWay(benchmark::State& state, const Prepare& prepare, const Prepare& begin,
                          const std::string& path) {
    constexpr int kMostFrames = 3000;
    Harness harness;
    prepare(harness);
    harness.DrawCalls();
    for (auto _ : state) {
        double seconds = SecondsOf([&] { begin(harness); }, harness);
        for (int frame = 0; !WindowMgr::GetUIByPath(path); ++frame) {
            if (frame == kMostFrames) return state.SkipWithError("it did not open");
            seconds = SecondsOf([&] { harness.Step(); }, harness);
        }
        state.SetIterationTime(seconds);
    }
}

// The login button, pressed in a frame before the timing begins and let go in the first frame timed.
void PressLogin(Harness& harness) {
    ReachLogin(harness);
    Input::Instance().PressFinger(harness.PointOf("UILogin/wechatBtn"));
    harness.Step();
}

void LiftLogin(Harness& harness) {
    Input::Instance().LiftFinger(harness.PointOf("UILogin/wechatBtn"));
    harness.Step();
}

struct Opening {
    void (*prepare)(Harness&);
    const char* path;
};

// Every window that the hall and the fish room open by a name or a path.
constexpr Opening kOpenings[]{
    {EnterHall, "UI/Email/UILEmail"},
    {EnterHall, "UI/Email/UIEmailMessage"},
    {EnterHall, "UI/Rank/UIRank"},
    {EnterHall, "UI/ShengDan/UIShengDan"},
    {EnterHall, "UI/Union/UIUnion"},
    {EnterHall, "UI/UI3DDisplay"},
    {EnterHall, "UI/UICertification"},
    {EnterHall, "UI/UIChangeName"},
    {EnterHall, "UI/UICheck"},
    {EnterHall, "UI/UIDuiHuanM"},
    {EnterHall, "UI/UIFeedback"},
    {EnterHall, "UI/UIFirstPay"},
    {EnterHall, "UI/UIFishFpectrum"},
    {EnterHall, "UI/UIHint"},
    {EnterHall, "UI/UILShop"},
    {EnterHall, "UI/UILuckyLottor"},
    {EnterHall, "UI/UIMessageBox"},
    {EnterHall, "UI/UIMonthCard"},
    {EnterHall, "UI/UINetLoading"},
    {EnterHall, "UI/UINormalGame"},
    {EnterHall, "UI/UIPlayerInfo"},
    {EnterHall, "UI/UIpromptItem"},
    {EnterHall, "UI/UIQrnActivity"},
    {EnterHall, "UI/UIRual"},
    {EnterHall, "UI/UISet"},
    {EnterHall, "UI/UIShare"},
    {EnterHall, "UI/UIShareImage"},
    {EnterHall, "UI/UIShowAwardWindow"},
    {EnterHall, "UI/UISimpleMsg"},
    {EnterHall, "UI/UISmalGame"},
    {EnterHall, "UI/UITask"},
    {EnterHall, "UI/UITicketRecord"},
    {EnterHall, "UI/UITicketStore"},
    {EnterHall, "UI/UIUserAgreement"},
    {EnterHall, "UI/UIVIPTeQuan"},
    {EnterHall, "UI/UIVipGame"},
    {EnterRoom, "UI/Guide/UIGuide"},
    {EnterRoom, "UI/PaoTai/UIEmplacement"},
    {EnterRoom, "UI/PaoTai/UIEmplacementSmall"},
    {EnterRoom, "UI/Task/UINewTask"},
    {EnterRoom, "UI/GameCMD"},
    {EnterRoom, "UI/UIBackHall"},
    {EnterRoom, "UI/UIBuyHint"},
    {EnterRoom, "UI/UIFishdied"},
    {EnterRoom, "UI/UIHintExit"},
    {EnterRoom, "UI/UILottery"},
    {EnterRoom, "UI/UIShareWithFriendsQiE"},
    {EnterRoom, "UI/UIshareQiE"},
    {EnterRoom, "UI/UITaskLimiter"},
    {EnterRoom, "UI/UIVipShow"},
    {EnterRoom, "UI/UIYuLeiUse"},
    {EnterRoom, "ButtonEffects/fengkuangbaoji"},
    {EnterRoom, "ButtonEffects/jisugongji"},
    {EnterRoom, "ButtonEffects/lianxufengkuangbaoji"},
    {EnterRoom, "ButtonEffects/lianxuqianlizhuiji"},
    {EnterRoom, "ButtonEffects/qianlizhuiji"},
    {EnterRoom, "ButtonEffects/shengjipaotaijinbi"},
    {EnterRoom, "ButtonEffects/wanlibingfeng"},
    {EnterRoom, "FishKillEffect/BaoFu"},
    {EnterRoom, "FishKillEffect/LunPan"},
    {EnterRoom, "FishKillEffect/TeShu"},
};

struct Game {
    uint16_t kind;
    const char* view;
    // Windows that the view opens over itself.
    std::vector<const char*> windows = {};
};

const Game kGames[]{
    {ERoomStateIng::SGLB, "Assets/MiniGame/MinGame_SGLB/UISGLB"},
    {ERoomStateIng::OneHUndredNiuniu, "Assets/MiniGame/MinGame_Niuniu/NiuNiu"},
    {ERoomStateIng::CarRace, "Assets/MiniGame/MinGame_Car/MiniCar"},
    {ERoomStateIng::HLZZ,
     "Assets/MiniGame/MinGame_HLZZ/UIGameHLZZ",
     {"Assets/MiniGame/MinGame_HLZZ/UIHLZZRecord", "Assets/MiniGame/MinGame_HLZZ/UIHLZZResult",
      "Assets/MiniGame/MinGame_HLZZ/UIHLZZGUize", "Assets/MiniGame/MinGame_HLZZ/UIHLZZSet"}},
    {ERoomStateIng::TenThirty, "Assets/MiniGame/MinGame_SDB/UIGameSDB", {"Assets/MiniGame/MinGame_SDB/UIResult"}},
};

void Register(const std::string& name, const std::function<void(benchmark::State&)>& run) {
    benchmark::RegisterBenchmark(("WindowOpened/" + name).c_str(), run)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// The name of a window is its path, without the folder of the built-in windows.
std::string NameOf(std::string_view path) {
    return std::string(path.starts_with("UI/") ? path.substr(3) : path);
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const auto& [prepare, path] : kOpenings)
        Register(NameOf(path), [prepare, path](benchmark::State& state) { WindowOpened(state, prepare, path); });

    Register("UILogin", [](benchmark::State& state) {
        WindowOpenedOnTheWay(
            state, [](Harness&) {}, [](Harness& harness) { harness.Step(); }, "UI/UILogin");
    });
    for (const char* path : {"UI/UIHall", "UI/UISceneBack", "UI/UIloading"}) {
        Register(NameOf(path),
                 [path](benchmark::State& state) { WindowOpenedOnTheWay(state, PressLogin, LiftLogin, path); });
    }
    for (const char* path : {"UI/UIload", "UI/UIGame", "UI/UInotice", "UI/UIWealthGod", "UI/UIredPack"}) {
        Register(NameOf(path), [path](benchmark::State& state) {
            WindowOpenedOnTheWay(
                state, EnterHall, [](Harness&) { GameRoom::Instance().QuickFishGame(); }, path);
        });
    }
    for (const Game& game : kGames) {
        Register(game.view, [&game](benchmark::State& state) {
            WindowOpenedOnTheWay(
                state, EnterHall, [&game](Harness&) { GameRoom::Instance().EnterGame(game.kind); }, game.view);
        });
        const Prepare inGame = [&game](Harness& harness) { EnterGame(harness, game.kind); };
        for (const std::string window : game.windows)
            Register(window, [inGame, window](benchmark::State& state) { WindowOpened(state, inGame, window); });
    }
    Register("SmaleGame/UIPlayerInfo", [](benchmark::State& state) {
        WindowOpened(
            state, [](Harness& harness) { EnterGame(harness, ERoomStateIng::HLZZ); }, "UI/SmaleGame/UIPlayerInfo");
    });
    return true;
}();

}  // namespace
}  // namespace tidehall
