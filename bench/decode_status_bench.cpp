// Decoding the largest record that a fish room sends.
#include <benchmark/benchmark.h>

#include "net/protocol/records/fish_scene.h"

namespace tidehall {
namespace {

void DecodeStatus(benchmark::State& state) {
    // A full sea is more than the client may send in one frame, but not more than it may receive.
    PacketWriter out(2 * SOCKET_TCP_PACKET);
    out(CMD_S_GameStatus{.Fishs = std::vector<CMD_Fish>(MaxFishCount)});
    if (Deserialize<CMD_S_GameStatus>(out.Written()).Fishs.size() != MaxFishCount) {
        return state.SkipWithError("the status did not decode");
    }

    for (auto _ : state) {
        auto status = Deserialize<CMD_S_GameStatus>(out.Written());
        benchmark::DoNotOptimize(status.Fishs.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(DecodeStatus)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tidehall
