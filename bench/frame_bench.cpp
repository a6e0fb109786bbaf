// FrameParse should take at most three times ByteLookup, the bare table pass over the same bytes.
#include <benchmark/benchmark.h>

#include "base/random.h"
#include "net/protocol/frame.h"

namespace tidehall {
namespace {

constexpr size_t kFrameSize = 1024;
constexpr size_t kFrames = 64;

// The payload is shorter than kFrameSize by the header, so that header and payload together come
// to 1024 bytes. The 64 frames lie back to back in one buffer.
Bytes MakeStream(const ByteMap& map) {
    Random random;
    Bytes stream;
    for (size_t i = 0; i < kFrames; ++i) {
        PacketInfo packet{.mainId = 200, .subId = 101, .data = Bytes(kFrameSize - PACKET_TCP_HEAD)};
        for (uint8_t& byte : packet.data) byte = static_cast<uint8_t>(random.Next());
        const Bytes frame = BuildFrame(packet, map).value();
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    return stream;
}

void FrameParse(benchmark::State& state) {
    const ByteMap map = ByteMap::Shuffled(1);
    const Bytes stream = MakeStream(map);
    FrameParser parser(map);
    std::vector<PacketInfo> packets;
    for (auto _ : state) {
        packets.clear();
        // One Feed gets the whole stream, so all 64 frames must come out of that call. The parser
        // lives on across iterations, and a frame held back would show as a wrong count.
        if (!parser.Feed(stream, packets) || packets.size() != kFrames) state.SkipWithError("frames were lost");
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(stream));
}
BENCHMARK(FrameParse);

void ByteLookup(benchmark::State& state) {
    const ByteMap map = ByteMap::Shuffled(1);
    const ByteMap::Table& table = map.ReceiveTable();
    Bytes stream = MakeStream(map);
    for (auto _ : state) {
        // Each pass maps the output of the one before, but the work stays one lookup a byte
        // whatever the values are.
        for (uint8_t& byte : stream) byte = table[byte];
        benchmark::DoNotOptimize(stream.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(stream));
}
BENCHMARK(ByteLookup);

}  // namespace
}  // namespace tidehall
