// Feeds arbitrary streams to the frame parser: how a stream is cut into reads must not change what comes out of it.
// The first byte of an input is the size of the reads.
#include <algorithm>
#include <cstdlib>

#include "base/log.h"
#include "net/protocol/frame.h"

namespace tidehall {
namespace {

struct Parsed {
    std::vector<PacketInfo> packets;
    bool inStep = true;

    bool operator==(const Parsed&) const = default;
};

Parsed Parse(ByteView stream, size_t readSize) {
    static const ByteMap kMap = ByteMap::Shuffled(1);
    FrameParser parser(kMap);
    Parsed parsed;
    for (size_t at = 0; at < stream.size(); at += readSize) {
        parsed.inStep = parser.Feed(stream.subspan(at, std::min(readSize, stream.size() - at)), parsed.packets);
    }
    return parsed;
}

}  // namespace
}  // namespace tidehall

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tidehall::Log::SetSink(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const tidehall::ByteView stream(data + 1, size - 1);
    if (tidehall::Parse(stream, stream.size()) != tidehall::Parse(stream, data[0] + 1)) std::abort();
    return 0;
}
