// One message, as it passes between a link and its owner.
#pragma once

#include <cstdint>
#include <type_traits>

#include "net/protocol/packet_base.h"

namespace tidehall {

// A main or sub command. It takes the catalogue's constants and enumerators alike.
struct CommandId {
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr CommandId(T id) : value(static_cast<uint16_t>(id)) {}

    uint16_t value;
};

struct MessageKey {
    constexpr MessageKey(CommandId main, CommandId sub) : mainId(main.value), subId(sub.value) {}

    friend constexpr bool operator==(MessageKey, MessageKey) = default;
    friend constexpr bool operator<(MessageKey a, MessageKey b) {
        return a.mainId != b.mainId ? a.mainId < b.mainId : a.subId < b.subId;
    }

    uint16_t mainId;
    uint16_t subId;
};

struct PacketInfo {
    uint16_t mainId = 0;
    uint16_t subId = 0;
    uint32_t nTime = 0;   // the sender's clock, in Unix seconds
    uint32_t nIndex = 0;  // the sender's sequence number
    Bytes data;

    MessageKey Key() const { return {mainId, subId}; }
    bool operator==(const PacketInfo&) const = default;
};

// A message stamped with the present time.
PacketInfo MakePacket(MessageKey key, uint32_t index, ByteView payload = {});

}  // namespace tidehall
