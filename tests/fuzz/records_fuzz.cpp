// Feeds arbitrary payloads to the decoder of every record. The first two bytes of an input pick the record.
//
// scripts/fuzz writes all_records.h from the headers under src/net/protocol, so a new record joins by being declared.
#include <cstdio>
#include <cstdlib>

#include "all_records.h"
#include "base/log.h"

namespace tidehall {
namespace {

void Require(bool holds, const char* what, const char* record) {
    if (holds) return;
    std::fprintf(stderr, "%s: %s\n", record, what);
    std::abort();
}

// Whatever decodes exactly must encode again, to bytes that survive another round unchanged.
template <class T>
void Exercise(ByteView payload, const char* name) {
    T record{};
    const bool exact = DeserializeInto(record, payload);
    const std::optional<Bytes> encoded = ByteArray(record);
    if (!exact) return;
    Require(encoded.has_value(), "decodes but does not encode", name);

    T again{};
    Require(DeserializeInto(again, *encoded), "does not decode its own encoding", name);
    Require(ByteArray(again) == encoded, "changes on a second round", name);
}

struct Decoder {
    const char* name;
    void (*exercise)(ByteView, const char*);
};

#define DECODER(Record) Decoder{#Record, Exercise<Record>},
constexpr Decoder kDecoders[] = {FOR_EACH_RECORD(DECODER)};

}  // namespace
}  // namespace tidehall

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tidehall::Log::SetSink(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tidehall::kDecoders;
    if (size < 2) return 0;
    const auto& decoder = kDecoders[(data[0] | data[1] << 8) % std::size(kDecoders)];
    decoder.exercise({data + 2, size - 2}, decoder.name);
    return 0;
}
