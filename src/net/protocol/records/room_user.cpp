#include "net/protocol/records/room_user.h"

namespace tidehall {
namespace {

// The reader goes by order and not by kind, and the avatar address has no kind of its own.
constexpr uint16_t kNoKind = 0;

template <class Text>
void ReadDescribed(PacketReader& in, Text& text) {
    if (in.Remaining() == 0) return;
    tagDataDescribe describe;
    in(describe);
    text.ReadUnits(in, describe.wDataSize / sizeof(typename Text::UnitType));
}

void WriteDescribed(PacketWriter& out, const auto& text, uint16_t kind) {
    if (!text.IsWhole()) out.Fail(CodecError::TextDoesNotFit);
    const auto units = text.Used();
    out(tagDataDescribe{.wDataSize = static_cast<uint16_t>(units.size_bytes()), .wDataDescribe = kind});
    out.WriteEach(units.data(), units.size());
}

}  // namespace

void tagUserPartInfo::FromData(PacketReader& in) {
    ReadDescribed(in, szNickName);
    ReadDescribed(in, szGroupName);
    ReadDescribed(in, arrcHeadImage);
    ReadDescribed(in, szUnderWrite);
}

void tagUserPartInfo::ToData(PacketWriter& out) const {
    WriteDescribed(out, szNickName, DTP_GR_NICK_NAME);
    WriteDescribed(out, szGroupName, DTP_GR_GROUP_NAME);
    WriteDescribed(out, arrcHeadImage, kNoKind);
    WriteDescribed(out, szUnderWrite, DTP_GR_UNDER_WRITE);
}

}  // namespace tidehall
