// Frames: how a message is written into a byte stream and cut out of it again.
//
//   cbDataKind 1 | cbCheckCode 1 | wPacketSize 2 | wMainCmdID 2 | wSubCmdID 2 | nTime 4 | nIndex 4 | payload
//
// With DK_MAPPED, everything behind the first four bytes is substituted, and sums to zero with the check code.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "net/protocol/byte_map.h"
#include "net/protocol/packet_info.h"

namespace tidehall {

constexpr size_t kLargestPayload = 16368;

// Empty when the payload is above kLargestPayload.
std::optional<Bytes> BuildFrame(const PacketInfo& packet, const ByteMap& map);

class FrameParser {
public:
    explicit FrameParser(const ByteMap& map) : m_map(map) {}

    // Appends the messages that these bytes complete. Frames that fail their check, are too short to hold a command
    // or only keep the link alive are dropped. False once a frame's size makes no sense: the stream is lost for good.
    [[nodiscard]] bool Feed(ByteView bytes, std::vector<PacketInfo>& packets);

private:
    // Returns the bytes that make no whole frame yet.
    ByteView TakeFrames(ByteView bytes, std::vector<PacketInfo>& packets);

    ByteMap m_map;
    Bytes m_unfinished;
    bool m_lost = false;
};

}  // namespace tidehall
