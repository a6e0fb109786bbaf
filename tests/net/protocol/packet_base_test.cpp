/*
 * Compares records with literal bytes in both directions. Sample covers plain and nested fields,
 * while Holder puts a single byte behind one text or list to show where reading or writing went
 * on. ByteArray gives the encoded bytes or nothing, Deserialize hands back whatever could be
 * decoded, and DeserializeInto also tells whether the payload matched exactly. The Codec fixture
 * gives the tests one expected payload and a log capture, because a faulty payload shows in its
 * messages as well as in its values.
 */
#include "net/protocol/packet_base.h"

#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "net/protocol/wire_bytes.h"
#include "net/protocol/wire_list.h"
#include "net/protocol/wire_text.h"

namespace tidehall {
namespace {

enum class Colour : uint16_t { Blue = 0x0102 };

struct Pair : PacketBase {
    uint8_t first{};
    int16_t second{};
    PACKET_FIELDS(first, second)
};

struct Sample : PacketBase {
    uint8_t flag{};
    int64_t money{};
    Colour colour{};
    float angle{};
    double chance{};
    Grid<uint8_t, 2, 3> cards{};
    Pair pair;
    PACKET_FIELDS(flag, money, colour, angle, chance, cards, pair)
};

// A record of one field and a byte that shows whether reading went on behind it.
template <class Field>
struct Holder : PacketBase {
    Field field;
    uint8_t tail = 0;
    PACKET_FIELDS(field, tail)
};

static_assert(kWireSize<Sample> == 32);
static_assert(kWireSize<Holder<TerminatedText<4>>> == wire::kVariableSize);
// A fixed number of lists still has a variable size, since each list's length depends on its own
// count.
static_assert(kWireSize<Holder<std::array<CountedList<int32_t, uint8_t, 2>, 2>>> == wire::kVariableSize);

class Codec : public testing::Test {
protected:
    // In field order: 7, -2 in eight bytes, 0x0102 as 02 01, 1.5f, 0.25, two rows of three cards,
    // then 9 and -300 (0xfed4). That is 1 + 8 + 2 + 4 + 8 + 6 + 3 = 32 bytes.
    const Bytes sample = Hex("07 feffffffffffffff 0201 0000c03f 000000000000d03f 010203 040506 09 d4fe");
    LogCapture log;
};

TEST_F(Codec, FieldsAreLittleEndianUnpaddedAndRowByRow) {
    const Sample record{.flag = 7,
                        .money = -2,
                        .colour = Colour::Blue,
                        .angle = 1.5f,
                        .chance = 0.25,
                        .cards = {{{1, 2, 3}, {4, 5, 6}}},
                        .pair = {.first = 9, .second = -300}};
    EXPECT_EQ(ByteArray(record), sample);
    EXPECT_EQ(ByteArray(Deserialize<Sample>(sample)), sample);
    EXPECT_FALSE(log.Contains(""));
}

// 31 bytes leave the Pair two of its three. Its first byte is there and yet stays 0, as a nested
// record is taken whole or not at all. The message gives bytes received and consumed, with 0
// consumed when a field did not fit.
TEST_F(Codec, ShortPayloadKeepsEarlierFieldsAndNoHalfOfANestedRecord) {
    const auto record = Deserialize<Sample>(WithoutLast(sample, 1));
    EXPECT_EQ(record.cards[1][2], 6);
    EXPECT_EQ(record.pair.first, 0);
    EXPECT_TRUE(log.Contains("DataPacket缓冲不够解包剩余数据:Sample"));
    EXPECT_TRUE(log.Contains("解包出错:Sample（长度不对应）:31|0"));
    EXPECT_TRUE(log.Errors().empty());
}

// Four of money's eight bytes arrive. They would be enough for the two-byte colour, which must
// stay unset all the same.
TEST_F(Codec, NothingIsReadBehindAFieldThatDidNotFit) {
    const auto record = Deserialize<Sample>(Hex("07 01020304"));
    EXPECT_EQ(record.money, 0);
    EXPECT_EQ(record.colour, Colour{});
    EXPECT_EQ(Deserialize<Sample>({}).flag, 0);
}

TEST_F(Codec, LongPayloadIsDecodedAndReported) {
    Sample record;
    // Two surplus bytes make the result false, but the fields decoded before them are kept.
    EXPECT_FALSE(DeserializeInto(record, Join(sample, Zeroes(2))));
    EXPECT_EQ(record.pair.second, -300);
    EXPECT_TRUE(log.Contains("解包出错:Sample（长度不对应）:34|32"));
}

TEST_F(Codec, RecordAboveTheLargestPayloadDoesNotEncode) {
    // The tail adds one byte, so this fills SOCKET_TCP_PACKET exactly and the next element goes
    // over it.
    Holder<PayloadList<uint8_t>> record{.field = Zeroes(SOCKET_TCP_PACKET - 1)};
    EXPECT_TRUE(ByteArray(record));
    record.field.push_back(0);
    EXPECT_FALSE(ByteArray(record));
    EXPECT_TRUE(log.Contains("data erro"));
}

template <class Text>
std::optional<Bytes> Sent(const char* text) {
    return ByteArray(Holder<Text>{.field = text, .tail = 0xEE});
}

// The fish is a surrogate pair (D83D DC1F) that fills both units, and a full fixed text needs no
// zero. A counted text gives its length in units: 2 for the four bytes of "ab".
TEST_F(Codec, TextLayouts) {
    EXPECT_EQ(Sent<FixedText<3>>("鱼a"), Hex("7c9c 6100 0000 ee"));
    EXPECT_EQ(Sent<FixedText<2>>("🐟"), Hex("3dd8 1fdc ee"));
    EXPECT_EQ(Sent<TerminatedText<3>>("ab"), Hex("6100 6200 0000 ee"));
    EXPECT_EQ(Sent<CountedText<9>>("ab"), Hex("0200 6100 6200 ee"));
    EXPECT_EQ(Sent<FixedAscii<3>>("aé"), Hex("61 e9 00 ee"));
    EXPECT_EQ(Sent<TerminatedAscii<9>>(""), Hex("00 ee"));
}

// Six letters are too many for five units, and with their zero too many for six. The Chinese text
// would fit 32 bytes but has no one-byte form. Looking for "secre" also catches a clipped copy.
TEST_F(Codec, TextThatDoesNotFitFailsItsRecordWithoutBeingLogged) {
    EXPECT_FALSE(Sent<FixedText<5>>("secret"));
    EXPECT_FALSE(Sent<TerminatedText<6>>("secret"));
    EXPECT_FALSE(Sent<TerminatedAscii<32>>("中国移动"));
    EXPECT_FALSE(log.Contains("secre"));
    EXPECT_TRUE(log.Errors().empty());
}

// Two letters and the fish's two units make four. With room for three, the fish is dropped whole
// instead of leaving half a pair. A text that was too long must not spoil the next assignment.
TEST_F(Codec, ClippedTextKeepsWholeCharactersAndReassignmentLeavesNoTrace) {
    Holder<FixedText<3>> record;
    record.field.AssignClipped("ab🐟");
    EXPECT_EQ(ByteArray(record), Hex("6100 6200 0000 00"));
    record.field = "too long";
    record.field = "x";
    EXPECT_EQ(ByteArray(record), Hex("7800 0000 0000 00"));
}

// Units behind the first zero are ignored. Byte e9 reads back as '?', though é is sent as that
// byte.
TEST_F(Codec, TextReadsUpToItsFirstZeroOrItsEnd) {
    EXPECT_EQ(Deserialize<Holder<FixedText<3>>>(Hex("7c9c 0000 6100 00")).field.ToString(), "鱼");
    EXPECT_EQ(Deserialize<Holder<FixedText<2>>>(Hex("6100 6200 63")).field.ToString(), "ab");
    EXPECT_EQ(Deserialize<Holder<FixedAscii<3>>>(Hex("61 e9 62 63")).field.ToString(), "a?b");
}

TEST_F(Codec, TerminatedTextCutOffByThePayloadIsKeptWhereItBegan) {
    // The reader stays at the text, so the byte behind it reads the text's first byte again.
    using Record = Holder<TerminatedText<32>>;
    const struct {
        const char* payload;
        const char* text;
        uint8_t tail;
        // Expected "received|consumed" of the length message, or empty when none may appear. The
        // lone byte 65 is used up by the tail, so that payload counts as matched.
        const char* consumed;
    } cases[] = {
        {"6100 6200 63", "ab", 0x61, "5|1"},
        {"6100 6200 6300 6400 6500", "abcde", 0x61, "10|1"},
        {"65", "", 0x65, ""},
        {"6100 0000 07", "a", 0x07, ""},
    };
    for (const auto& [payload, text, tail, consumed] : cases) {
        // A capture for each payload keeps one case's messages from answering for another.
        const LogCapture caseLog;
        const auto record = Deserialize<Record>(Hex(payload));
        EXPECT_EQ(record.field.ToString(), text) << payload;
        EXPECT_EQ(record.tail, tail) << payload;
        EXPECT_FALSE(caseLog.Contains("无结尾字符")) << payload;
        EXPECT_EQ(caseLog.Contains("长度不对应"), *consumed != 0) << payload;
        if (*consumed != 0) {
            EXPECT_TRUE(caseLog.Contains(std::string("（长度不对应）:") + consumed)) << payload;
        }
    }
}

// Three units are filled before a zero comes, so "abc" is kept, but reading stops and the tail
// stays 0. An empty payload fails with a different message: "StringPacket" instead of
// "StringPacketed".
TEST_F(Codec, TerminatedTextWithoutRoomOrDataFails) {
    using Record = Holder<TerminatedText<3>>;
    const auto overlong = Deserialize<Record>(Hex("6100 6200 6300 6400 0000"));
    EXPECT_EQ(overlong.field.ToString(), "abc");
    EXPECT_EQ(overlong.tail, 0);
    EXPECT_TRUE(log.Contains("StringPacketed发现字符串无结尾字符"));

    const LogCapture emptyLog;
    Record missing;
    EXPECT_FALSE(DeserializeInto(missing, {}));
    EXPECT_TRUE(emptyLog.Contains("StringPacket发现字符串无结尾字符"));
    EXPECT_TRUE(emptyLog.Errors().empty());
}

// A count above the two entries of room, or below zero (ffff is -1), yields no entries even with
// bytes behind it. A second pair cut to two of its three bytes leaves just the first.
TEST_F(Codec, CountedListHoldsOnlyWhatWasDecoded) {
    using Record = Holder<CountedList<Pair, int16_t, 2>>;
    const struct {
        const char* payload;
        size_t entries;
        uint8_t tail;
    } cases[] = {
        {"0000 ee", 0, 0xEE},       {"0200 010200 030400 ee", 2, 0xEE},
        {"0200 010200 0304", 1, 0}, {"0300 010200 030400 050600 ee", 0, 0},
        {"ffff 010200 ee", 0, 0},   {"02", 0, 0},
    };
    for (const auto& [payload, entries, tail] : cases) {
        Record record;
        // The payloads that decode end in ee, so a tail other than 0 stands for success too.
        EXPECT_EQ(DeserializeInto(record, Hex(payload)), tail != 0) << payload;
        EXPECT_EQ(record.field.size(), entries) << payload;
        EXPECT_EQ(record.tail, tail) << payload;
    }
    EXPECT_FALSE(ByteArray(Record{.field = std::vector<Pair>(3)}));
}

}  // namespace
}  // namespace tidehall
