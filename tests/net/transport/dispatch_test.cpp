/*
 * Checks how received messages find their handlers, and two small helpers beside it, without any
 * socket or server. Listen registers a handler under socket type, main and sub, and Receive hands
 * a made-up message straight to the packet center, so whatever a Window has heard can be checked
 * at once.
 */
#include <gmock/gmock.h>

#include "net/transport/ip_info.h"
#include "net/transport/net_data_cache.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {
namespace {

struct Reply : PacketBase {
    uint16_t value{};
    PACKET_FIELDS(value)
};

struct Window : Owner {
    void OnRecord(const Reply& reply) { heard.push_back(reply.value); }
    void OnBytes(ByteView bytes) { heard.push_back(static_cast<int>(bytes.size())); }
    void OnNothing() { heard.push_back(-1); }

    std::vector<int> heard;
};

class Dispatch : public testing::Test {
protected:
    // The center outlives a test unless destroyed, and its registrations would then reach the next
    // one.
    ~Dispatch() override { DestroySingletions(); }

    void Receive(enSocketType socket, uint16_t sub) { center.MessageDispatch({100, sub, 0, 0, {7, 1}}, socket); }

    NetPacketCenter& center = NetPacketCenter::Instance();
};

TEST_F(Dispatch, HandlerGetsWhatItsParameterAsksFor) {
    enum class Sub { Nothing = 3 };
    Window window;
    Listen(&window, SocketType_Login, 100, 1, &Window::OnRecord);
    Listen(&window, SocketType_Login, 100, 2, &Window::OnBytes);
    Listen(&window, SocketType_Login, 100, Sub::Nothing, &Window::OnNothing);
    // Sub 4 and the whole Room socket have no handler, so those messages must pass unheard.
    for (uint16_t sub = 1; sub <= 4; ++sub) {
        Receive(SocketType_Login, sub);
        Receive(SocketType_Room, sub);
    }
    // The payload is 7, 1: read as a little-endian number it is 7 + 256 = 263, as bytes its size
    // is 2.
    EXPECT_THAT(window.heard, testing::ElementsAre(263, 2, -1));
}

TEST_F(Dispatch, LatestRegistrantHoldsTheKeyUntilItEnds) {
    Window first, second;
    Listen(&first, SocketType_Room, 100, 1, &Window::OnNothing);
    Listen(&second, SocketType_Room, 100, 1, &Window::OnNothing);
    // Both calls come from an owner that has lost the key, so they must leave the second
    // registration alone.
    center.UnRegisterRequest(&first, SocketType_Room, {100, 1});
    center.UnRegisterAll(&first);
    Receive(SocketType_Room, 1);
    EXPECT_THAT(center.RegisteredKeys(SocketType_Room), testing::ElementsAre(MessageKey(100, 1)));

    second.EndLife();
    Receive(SocketType_Room, 1);
    EXPECT_EQ(first.heard.size(), 0u);
    EXPECT_EQ(second.heard.size(), 1u);
    EXPECT_TRUE(center.RegisteredKeys(SocketType_Room).empty());
}

TEST(NetDataCache, StaysFreshForExactlyAnHour) {
    NetDataCache<Reply> cache;
    EXPECT_TRUE(cache.NeedFresh(0));
    cache.SetData({}, 100);
    // Data set at 100 is still fresh at 3700, the full 3600 seconds later, and stale half a second
    // after.
    EXPECT_FALSE(cache.NeedFresh(3700));
    EXPECT_TRUE(cache.NeedFresh(3700.5));
    cache.Rest();
    EXPECT_TRUE(cache.NeedFresh(100));
}

TEST(IPInfo, HoldsAndSpellsBothFamilies) {
    Bytes loopback6(16);
    loopback6[15] = 0xAB;
    const Bytes four{1, 2, 3, 4};
    // 16909060 is 0x01020304 and is spelled from its low byte up. SetIPv4 below takes the first
    // byte as the highest, so 1, 2, 3, 4 gives that same number.
    EXPECT_EQ(IPInfo::DWORD_StringIP(16909060), "4.3.2.1");
    EXPECT_EQ(IPInfo::BYTE16_StringIP(loopback6), "0000:0000:0000:0000:0000:0000:0000:00AB");
    EXPECT_FALSE(IPInfo::BYTE16_StringIP(four));

    IPInfo address;
    EXPECT_TRUE(address.IsIP4() && !address.IsValid());
    address.SetIPv4(four);
    // Four bytes are no IPv6 address, so this call must change nothing.
    address.SetIPv6(four);
    EXPECT_EQ(address.nIP4, 16909060u);
    address.SetIPv6(loopback6);
    EXPECT_TRUE(!address.IsIP4() && address.IsValid());
}

}  // namespace
}  // namespace tidehall
