/*
 * Writes messages as frames and cuts them out of a byte stream again. BuildFrame sums the plain
 * bytes behind the first four while substituting them, and ReadFrame undoes the substitution and
 * checks that sum. FrameParser::Feed keeps an unfinished frame between calls and lets TakeFrames
 * walk the complete ones, so bytes must be fed in stream order, with one parser for each stream.
 */
#include "net/protocol/frame.h"

#include <algorithm>

#include "net/protocol/commands.h"
#include "net/protocol/constants.h"

namespace tidehall {
namespace {

constexpr size_t kInfoSize = PACKET_TCP_INFO;
constexpr size_t kHeadSize = PACKET_TCP_HEAD;
static_assert(kLargestPayload + kHeadSize == SOCKET_TCP_BUFFER);

constexpr size_t kDataKindAt = 0;
constexpr size_t kCheckCodeAt = 1;
constexpr size_t kPacketSizeAt = 2;
constexpr size_t kMainAt = 4;
constexpr size_t kSubAt = 6;
constexpr size_t kTimeAt = 8;
constexpr size_t kIndexAt = 12;

constexpr MessageKey kKeepAlive{MDM_KN_COMMAND, SUB_KN_DETECT_SOCKET};

// Writes the lowest byte first by shifting, whatever the machine's own byte order: 0x1234 becomes
// 34 12.
template <class T>
void Store(uint8_t* at, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

template <class T>
T Load(const uint8_t* at) {
    T value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(T{at[i]} << (8 * i));
    return value;
}

// Maps the bytes back in place, and returns the sum of the plain ones.
unsigned Unmap(std::span<uint8_t> bytes, const ByteMap::Table& table) {
    unsigned sum = 0;
    for (uint8_t& byte : bytes) {
        byte = table[byte];
        sum += byte;
    }
    return sum;
}

std::optional<PacketInfo> ReadFrame(ByteView frame, const ByteMap::Table& table) {
    if (frame.size() < kHeadSize) return std::nullopt;

    // The view is read-only and Unmap works in place, so head and payload are copied first.
    std::array<uint8_t, kHeadSize> head;
    std::copy_n(frame.begin(), kHeadSize, head.begin());
    Bytes payload(frame.begin() + kHeadSize, frame.end());
    if (head[kDataKindAt] & DK_MAPPED) {
        const unsigned sum = Unmap(std::span(head).subspan(kInfoSize), table) + Unmap(payload, table);
        // Only the low byte counts: a sum of 0x1F0 needs check code 0x10, since 0x200 ends in a
        // zero byte.
        if (static_cast<uint8_t>(sum + head[kCheckCodeAt]) != 0) return std::nullopt;
    }
    return PacketInfo{Load<uint16_t>(&head[kMainAt]), Load<uint16_t>(&head[kSubAt]), Load<uint32_t>(&head[kTimeAt]),
                      Load<uint32_t>(&head[kIndexAt]), std::move(payload)};
}

}  // namespace

std::optional<Bytes> BuildFrame(const PacketInfo& packet, const ByteMap& map) {
    if (packet.data.size() > kLargestPayload) return std::nullopt;

    Bytes frame(kHeadSize + packet.data.size());
    // The size includes the head. It is at most 16384 after the check above, so it fits 16 bits.
    Store(&frame[kPacketSizeAt], static_cast<uint16_t>(frame.size()));
    Store(&frame[kMainAt], packet.mainId);
    Store(&frame[kSubAt], packet.subId);
    Store(&frame[kTimeAt], packet.nTime);
    Store(&frame[kIndexAt], packet.nIndex);
    std::copy(packet.data.begin(), packet.data.end(), frame.begin() + kHeadSize);

    unsigned sum = 0;
    for (uint8_t& byte : std::span(frame).subspan(kInfoSize)) {
        // Sum before substituting, because the receiver sums the bytes after mapping them back.
        sum += byte;
        byte = map.SendTable()[byte];
    }
    frame[kDataKindAt] = DK_MAPPED;
    frame[kCheckCodeAt] = static_cast<uint8_t>(0 - sum);
    return frame;
}

bool FrameParser::Feed(ByteView bytes, std::vector<PacketInfo>& packets) {
    if (m_lost) return false;
    if (m_unfinished.empty()) {
        const auto rest = TakeFrames(bytes, packets);
        m_unfinished.assign(rest.begin(), rest.end());
    } else {
        m_unfinished.insert(m_unfinished.end(), bytes.begin(), bytes.end());
        const auto rest = TakeFrames(m_unfinished, packets);
        // rest is a view of the tail of m_unfinished, so only its length is used to erase what was
        // consumed.
        m_unfinished.erase(m_unfinished.begin(), m_unfinished.end() - std::ssize(rest));
    }
    return !m_lost;
}

ByteView FrameParser::TakeFrames(ByteView bytes, std::vector<PacketInfo>& packets) {
    while (bytes.size() > kInfoSize) {
        const size_t size = Load<uint16_t>(&bytes[kPacketSizeAt]);
        // A size below 4 cannot even cover its own field, and 0 would keep the loop in place
        // forever. Sizes 4 to 15 pass, and ReadFrame then drops the frame while the stream goes
        // on.
        m_lost = size < kInfoSize;
        if (m_lost || size > bytes.size()) break;

        auto packet = ReadFrame(bytes.first(size), m_map.ReceiveTable());
        if (packet && packet->Key() != kKeepAlive) packets.push_back(std::move(*packet));
        bytes = bytes.subspan(size);
    }
    return bytes;
}

}  // namespace tidehall
