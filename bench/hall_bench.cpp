// A whole frame of the client in the hall: updates and the draw list. HallFrame should need at most 30 `draws`.
#include <benchmark/benchmark.h>

#include "entering.h"

namespace tidehall {
namespace {

void HallFrame(benchmark::State& state) {
    Harness harness;
    EnterHall(harness);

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
