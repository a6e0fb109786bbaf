// How long the player waits for something to appear, each the first time, when nothing of it is cached.
//   SplashShown should take under 500 ms, and every WindowOpened under 25 ms.
#include <benchmark/benchmark.h>

#include "entering.h"
#include "framework/windows/window_mgr.h"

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

// From the call that opens the window to the end of its first frame.
void WindowOpened(benchmark::State& state, const char* window) {
    Harness harness;
    EnterHall(harness);
    // The harness draws only when asked, and a player has seen the hall by now.
    harness.DrawCalls();
    for (auto _ : state) {
        if (!WindowMgr::CreateUIByName(window)) return state.SkipWithError("it did not open");
        harness.Step();
        benchmark::DoNotOptimize(harness.DrawCalls());
    }
}

constexpr const char* kWindows[]{
    "Email/UILEmail", "Rank/UIRank",  "ShengDan/UIShengDan", "UICertification", "UICheck",       "UIDuiHuanM",
    "UIFeedback",     "UIFirstPay",   "UIFishFpectrum",      "UILShop",         "UILuckyLottor", "UIMonthCard",
    "UINormalGame",   "UIPlayerInfo", "UIQrnActivity",       "UIRual",          "UISet",         "UIShare",
    "UISmalGame",     "UITask",       "UITicketStore",       "UIUserAgreement", "UIVIPTeQuan",   "UIVipGame",
    "Union/UIUnion",
};

[[maybe_unused]] const bool kRegistered = [] {
    for (const char* window : kWindows) {
        benchmark::RegisterBenchmark((std::string("WindowOpened/") + window).c_str(), WindowOpened, window)
            ->Iterations(1)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
}  // namespace tidehall
