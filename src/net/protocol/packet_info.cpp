/*
 * Builds a PacketInfo that owns a copy of the payload and carries the current Unix time in 32
 * bits.
 */
#include "net/protocol/packet_info.h"

#include "base/clock.h"

namespace tidehall {

PacketInfo MakePacket(MessageKey key, uint32_t index, ByteView payload) {
    const auto now = static_cast<uint32_t>(Clock::Current().UnixSeconds());
    return {key.mainId, key.subId, now, index, {payload.begin(), payload.end()}};
}

}  // namespace tidehall
