// A whole frame of the client in the hall: updates and the draw list. HallFrame should need at most 30 `draws`.
#include <benchmark/benchmark.h>

#include "app/account/user_data.h"
#include "app/loading/ui_load.h"
#include "harness/harness.h"

namespace tidehall {
namespace {

constexpr double kEntranceSeconds = 2;

void HallFrame(benchmark::State& state) {
    Harness harness;
    harness.Wait("UILogin");
    UserData::Instance().isLogin_quest = false;
    harness.Click("UILogin/wechatBtn");
    harness.Wait("UIHall");
    harness.Until([] { return !UILoad::IsLoading(); });
    harness.Pass(kEntranceSeconds);

    int draws = 0;
    for (auto _ : state) {
        harness.Step();
        draws = std::max(draws, harness.DrawCalls());
    }
    state.counters["draws"] = draws;
}
BENCHMARK(HallFrame)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidehall
