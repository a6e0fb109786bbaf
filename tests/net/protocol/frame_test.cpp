/*
 * Pins down the bytes that the client exchanges with the gateway: how a message becomes a frame,
 * how a stream of frames becomes messages again, and which byte maps are accepted. A frame has
 * four bytes of info (a flag, a check byte and the size), then the command numbers and two further
 * numbers, 16 bytes in all, then the data. The same map serves both ways, applied when building
 * and reversed when parsing.
 */
#include "net/protocol/frame.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>

#include "net/protocol/gateway_messages.h"

namespace tidehall {
namespace {

// The wire sizes hold without padding, here 4 + 4 + 2, and a changed field stops the build.
static_assert(kWireSize<CMD_GW_C_Register2> == 10);
static_assert(kWireSize<CMD_GW_S_ResultBind3> == 9);
static_assert(kWireSize<CMD_GW_S_CloseConnect2> == 1);
static_assert(kWireSize<CMD_CS_C_MessageError> == 14);

// Sends every byte as the next higher one, so that the two directions differ.
std::string PlusOneDigits() {
    std::string digits;
    for (int plain = 0; plain < 256; ++plain) digits += fmt::format("{:02x}", (plain + 1) % 256);
    return digits;
}

ByteMap PlusOne() {
    return ByteMap::FromHex(PlusOneDigits()).value();
}

const PacketInfo kMessage{10001, 0x0203, 0x04050607, 0x08090A0B, {0xFF, 0x10}};
// Only what follows the first four bytes is mapped: 10001 is 0x2711, sent low byte first as 11 27
// and mapped to 12 28, and the data byte FF wraps to 00. The check byte brings the sum of the
// plain bytes to zero modulo 256: they add up to 0x188, and 0x88 + 0x78 = 0x100.
const Bytes kMappedFrame{0x01, 0x78, 0x12, 0x00, 0x12, 0x28, 0x04, 0x03, 0x08,
                         0x07, 0x06, 0x05, 0x0C, 0x0B, 0x0A, 0x09, 0x00, 0x11};

Bytes Joined(std::initializer_list<Bytes> pieces) {
    Bytes all;
    for (const Bytes& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

TEST(Frame, IsBuiltByteForByte) {
    EXPECT_EQ(BuildFrame(kMessage, PlusOne()), kMappedFrame);
    EXPECT_EQ(BuildFrame({1, 2}, ByteMap()), (Bytes{1, 253, 16, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    // 16 bytes of head and 16368 of data make 16384, the most that is sent; one byte more gives no
    // frame.
    EXPECT_EQ(BuildFrame({.data = Bytes(16368)}, ByteMap()).value().size(), 16384u);
    EXPECT_FALSE(BuildFrame({.data = Bytes(16369)}, ByteMap()));
}

TEST(Frame, StreamGivesTheSameMessagesHoweverItIsCut) {
    Bytes wrongCheck = kMappedFrame;
    ++wrongCheck[1];
    // Flag 6 means neither mapped nor checked, so the wrong check byte 0x99 does no harm.
    const Bytes unmapped{0x06, 0x99, 17, 0, 3, 0, 4, 0, 5, 0, 0, 0, 6, 0, 0, 0, 7};
    const Bytes keepAlive{0, 0, 16, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes onlyInfo{0, 0, 4, 0};
    const Bytes oneByteShort{0, 0, 15, 0, 3, 0, 4, 0, 5, 0, 0, 0, 6, 0, 0};
    Bytes longest(65535);
    // A received frame may fill the whole range of the 16-bit size, well beyond the limit for
    // sending.
    longest[2] = longest[3] = 0xFF;
    const Bytes stream =
        Joined({kMappedFrame, wrongCheck, unmapped, keepAlive, onlyInfo, oneByteShort, longest, kMappedFrame});
    // Missing are the wrong check, the keep-alive and the two frames too short for a full head;
    // each is skipped without losing the frames after it.
    const std::vector<PacketInfo> expected{kMessage, {3, 4, 5, 6, {7}}, {.data = Bytes(65519)}, kMessage};

    // Cuts inside the head, inside the data and across two frames. Every round takes a new parser,
    // since a parser keeps the unfinished rest.
    for (size_t step : {size_t{1}, size_t{7}, size_t{20}, stream.size()}) {
        FrameParser parser(PlusOne());
        std::vector<PacketInfo> packets;
        for (size_t at = 0; at < stream.size(); at += step) {
            ASSERT_TRUE(parser.Feed(ByteView(stream).subspan(at, std::min(step, stream.size() - at)), packets));
        }
        EXPECT_EQ(packets, expected) << "in steps of " << step;
    }
}

TEST(Frame, SizeBelowItsOwnHeadLosesTheStream) {
    FrameParser parser(PlusOne());
    std::vector<PacketInfo> packets;
    // Size 2 cannot even hold the four info bytes, so the next frame's start is unknown. The
    // message before it is still delivered, and the parser refuses everything from then on.
    EXPECT_FALSE(parser.Feed(Joined({kMappedFrame, {1, 0, 2, 0}, kMappedFrame}), packets));
    EXPECT_FALSE(parser.Feed(kMappedFrame, packets));
    EXPECT_EQ(packets, std::vector{kMessage});
}

TEST(ByteMap, RefusesWhatIsNoPermutation) {
    const std::string rest = PlusOneDigits().substr(2);
    // In turn: nothing, 255 entries, 257 entries, 02 twice with 01 missing, a character that is no
    // hex digit, and a sign that a lenient number parser would accept.
    for (const std::string& digits : {std::string(), rest, "0101" + rest, "02" + rest, "1g" + rest, "+1" + rest}) {
        EXPECT_FALSE(ByteMap::FromHex(digits)) << digits.substr(0, 4);
    }
}

TEST(GatewayMessages, MatchTheirBytes) {
    const CMD_GW_C_Register2 registration{
        .nKey{.nIDSocketGateway3 = 0x01020304, .nIDSocketClient = 5, .nIDGateway3 = 6}};
    EXPECT_EQ(ByteArray(registration), (Bytes{4, 3, 2, 1, 5, 0, 0, 0, 6, 0}));

    // The leading {} is the base, which adds no byte of its own.
    const CMD_CS_C_MessageError report{{}, MessageErrorType_BufferOutTime, 16, 7, 8, 9};
    EXPECT_EQ(ByteArray(report), (Bytes{2, 16, 7, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0}));

    const auto bind = Deserialize<CMD_GW_S_ResultBind3>(Bytes{8, 1, 0, 0, 0, 2, 0, 0, 0});
    EXPECT_EQ(bind.eError, GatewayErrorType_ConnectFull);
    EXPECT_EQ(bind.nIDSocketGateway3, 1u);
    EXPECT_EQ(bind.nIDSocketClient, 2u);
}

}  // namespace
}  // namespace tidehall
