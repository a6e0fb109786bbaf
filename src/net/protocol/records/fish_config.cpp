/*
 * Codes a tide behind a 16-bit byte length; the whole block is taken before it is decoded, so a
 * mismatch inside is logged and the outer reader still stands at the next tide.
 */
#include "net/protocol/records/fish_config.h"

namespace tidehall {
namespace {

constexpr size_t kLargestSceneParam = sizeof(int32_t) + sizeof(uint16_t) + MaxSceneCount * kWireSize<SceneFishParam>;

}  // namespace

void SizedSceneParam::FromData(PacketReader& in) {
    const ByteView block = in.Take(in.ReadCount<uint16_t>(kLargestSceneParam, {.refusal = CodecError::TooManyEntries}));
    // Naming the base matters: deduced as SizedSceneParam, this would call FromData above again
    // and look for a second length.
    if (in.Ok()) DeserializeInto<ScecnParamTrans>(*this, block);
}

void SizedSceneParam::ToData(PacketWriter& out) const {
    PacketWriter block;
    ScecnParamTrans::ToData(block);
    if (!block.Ok()) return out.Fail(block.Error());
    out.WriteCount<uint16_t>(block.Written().size(), kLargestSceneParam);
    out.WriteEach(block.Written().data(), block.Written().size());
}

}  // namespace tidehall
