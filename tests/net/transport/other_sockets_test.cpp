// The ways of connecting that do not lead through TCPClientMgr.
#include <cerrno>

#include "net/transport/gateway_lists.h"
#include "net/transport/loopback_test.h"
#include "net/transport/mutil_socket.h"
#include "net/transport/single_server_socket.h"

namespace tidehall {
namespace {

// The lowest byte is the first part of the address, as the text expected below shows.
constexpr uint32_t kLoopback4 = 0x0100007F;
constexpr std::array<uint8_t, 16> kLoopback6{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

std::vector<int> IdsOf(const auto& gateways) {
    std::vector<int> ids;
    for (const auto& gateway : gateways) ids.push_back(gateway.nID);
    return ids;
}

class OwnSocket : public LoopbackTest {
protected:
    // Hides the fixture's Settle, which updates only the manager's sockets. Pass still calls that
    // one, so it does not drive a socket made here. The tally is emptied each round because AddTo
    // adds to what it is given.
    void Settle(auto& socket) {
        WireTally tally;
        do {
            server.Poll();
            socket.Update();
            std::this_thread::yield();
            socket.AddTo(tally = {});
        } while (!IsWireQuiet(tally, server.Tally()));
    }

    const ConnectCallback onResult{this, [this](ISocketInterface&, int result) { results.push_back(result); }};
    const ShutCallback onShut{this, [this](ISocketInterface&, ShutReason reason) { shutdowns.push_back(reason); }};
    const LinkSettings settings{server.GetByteMap(), 0};
    const Bytes seven = ByteArray(Numbered{.number = 7}).value();
};

TEST(GatewayLists, TheTwoFamiliesNeverShareAnId) {
    // Entry 1 has both families and appears twice, entry 3 has neither and vanishes. The IPv6 ids
    // fit 512 plus the low byte of the old id: 1 gives 513, and 300 gives 44 + 512 = 556.
    const std::vector<GatewayServerInfo46> mixed{
        {1, kLoopback4, kLoopback6, 10}, {300, 0, kLoopback6, 20}, {3, 0, {}, 30}, {4, kLoopback4, {}, 40}};
    const std::vector<GatewayServerInfo> texts = WithAddressTexts(mixed);
    ASSERT_THAT(IdsOf(texts), ElementsAre(1, 4, 513, 556));
    EXPECT_EQ(texts[1].strAddress, "127.0.0.1");
    EXPECT_EQ(texts[3].strAddress, "0000:0000:0000:0000:0000:0000:0000:0001");
    EXPECT_EQ(texts[3].nPort, 20);

    GatewaysByFamily lists = GetIP46(mixed);
    EXPECT_THAT(IdsOf(GetIP46(lists)), ElementsAre(1, 4, 513, 556));
    // Now both lists hold an id 4, and everything is numbered afresh by position: 1 and 2 for
    // IPv4, 257 and 258 for IPv6.
    lists.ip6[1].nID = 4;
    EXPECT_THAT(IdsOf(GetIP46(lists)), ElementsAre(1, 2, 257, 258));
}

TEST_F(OwnSocket, ConnectsThroughNumericGateways) {
    std::vector<GatewayServerInfo4> gateways{{.nID = 9}};
    for (uint16_t port : hall.GatewayPorts()) gateways.push_back({.nID = port, .nIP = kLoopback4, .nPort = port});
    CMutilSocket socket(SocketType_Room, onShut);
    socket.setup.link = settings;
    // With no gateways yet this reports the empty pool. Connect below takes no callback, so its 0
    // arrives through the one given here.
    socket.BeginConnect(onResult);
    socket.Connect(WithAddressTexts(gateways), 0);
    Settle(socket);
    EXPECT_THAT(results, ElementsAre(kConnectErrorEmptyPool, 0));
    // The 3 matches the three real gateways; entry 9, without address or port, gets no link.
    EXPECT_EQ(socket.GetAddress(), "3Socket");
    EXPECT_EQ(socket.GetPort(), hall.GatewayPorts()[0]);
    EXPECT_EQ(socket.GetNetworkType(), NetworkType_IP4);

    socket.SendData({kMain, kEcho}, seven);
    Settle(socket);
    EXPECT_THAT(echoes, ElementsAre(7));
    // Takes effect at once, with no Settle in between.
    socket.SetReconnect(false);
    EXPECT_FALSE(socket.isConnect());
}

TEST_F(OwnSocket, StandingAloneItTriesItsPoolInTurnAndReportsOnce) {
    constexpr uint16_t kClosedPort = 1;
    SingleServerSocket socket(SocketType_Room, settings, onShut);
    socket.BeginConnect(onResult);
    socket.pool.Add({practice::kAddress, kClosedPort});
    socket.pool.Add({practice::kAddress, hall.DirectPort()});
    // The first round meets the closed port, the second reaches the hall. In the third the socket
    // is already up, so it answers 0 instead of turning back to the closed port.
    for (int attempt = 0; attempt < 3; ++attempt) {
        socket.BeginConnect(onResult);
        Settle(socket);
    }
    EXPECT_THAT(results, ElementsAre(kConnectErrorEmptyPool, ECONNREFUSED, 0, 0));

    socket.SendPacket({kMain, kEcho}, seven);
    Settle(socket);
    EXPECT_THAT(echoes, ElementsAre(7));
    hall.CutLinks();
    Settle(socket);
    EXPECT_THAT(shutdowns, ElementsAre(SHUT_REASON_REMOTE));
}

}  // namespace
}  // namespace tidehall
