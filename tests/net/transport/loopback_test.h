// The client's sockets against the practice hall, over real loopback links and on a virtual clock.
#pragma once

#include <gmock/gmock.h>

#include <thread>

#include "base/clock.h"
#include "base/log_capture.h"
#include "net/transport/ip_config.h"
#include "net/transport/net_packet_center.h"
#include "net/transport/tcp_client_mgr.h"
#include "practice/core/server.h"

namespace tidehall {

using testing::ElementsAre;
using testing::IsEmpty;

struct Numbered : PacketBase {
    int32_t number{};
    PACKET_FIELDS(number)
};

// Both sockets lead to the hall, which echoes kMain/kEcho.
class LoopbackTest : public testing::Test, public Owner {
protected:
    static constexpr uint16_t kMain = 77;
    static constexpr uint16_t kEcho = 1;

    // Login goes straight to the hall's direct port, Room through its gateways, where each port
    // doubles as the gateway's id. Both sockets write to the same echoes list, so a test that uses
    // both tells them apart by number.
    LoopbackTest() {
        IPConfig config{.login{practice::kAddress, hall.DirectPort()}, .link{server.GetByteMap(), 0}};
        std::vector<GatewayServerInfo> roomGateways;
        for (uint16_t port : hall.GatewayPorts()) {
            config.gateways.push_back({practice::kAddress, port});
            roomGateways.push_back({port, practice::kAddress, port});
        }
        config.InitIPConfig();
        network.SetAddressMutil(SocketType_Room, roomGateways);
        network.SetConnectMode(SocketType_Room, true);

        hall.On(this, kMain, kEcho,
                [](practice::Session& session, ByteView bytes) { session.Send(kMain, kEcho, bytes); });
        for (enSocketType type : {SocketType_Login, SocketType_Room}) {
            Listen(this, type, kMain, kEcho, [this](const Numbered& echo) { echoes.push_back(echo.number); });
        }
        network.AddSocketErrorCallBack(
            {this, [this](ISocketInterface&, ShutReason reason) { shutdowns.push_back(reason); }});
    }

    // This body runs before the members are destroyed, so the singletons, whose callbacks point
    // into this fixture, go while the server, clock and lists still exist.
    ~LoopbackTest() override { DestroySingletions(); }

    void TearDown() override { EXPECT_EQ(log.Errors().size(), expectedErrors); }

    // Pumps both ends in turn until their tallies agree that nothing is under way, yielding so
    // that the link threads can run. The virtual clock stands still meanwhile, and there is no
    // limit on the rounds.
    void Settle() {
        do {
            server.Poll();
            network.Update();
            std::this_thread::yield();
        } while (!IsWireQuiet(network.Tally(), server.Tally()));
    }

    // The first Settle finishes pending work at the old time. Going second by second then lets
    // each timer act at its own moment; Pass(0) only settles.
    void Pass(int seconds) {
        for (Settle(); seconds > 0; --seconds) {
            clock.Advance(1);
            Settle();
        }
    }

    void BeginConnect(enSocketType type = SocketType_Room) {
        network.ConnectSocket(type, {this, [this](ISocketInterface&, int result) { results.push_back(result); }});
    }

    // Forgets what was heard before.
    void Connect(enSocketType type = SocketType_Room) {
        BeginConnect(type);
        Settle();
        // A failed assertion leaves only this function, so the calling test goes on with its lists
        // uncleared.
        ASSERT_TRUE(network.IsSocketConnect(type));
        results.clear();
        shutdowns.clear();
        echoes.clear();
    }

    void Ask(int number, enSocketType type = SocketType_Room, Hint hint = Hint::No) {
        Send(type, kMain, kEcho, Numbered{.number = number}, hint);
    }

    void Push(int number) { hall.Broadcast(kMain, kEcho, Numbered{.number = number}); }
    // With no session, at(0) throws instead of returning a bad reference.
    practice::Session& TheSession() { return *hall.Sessions().at(0); }

    LogCapture log;
    // Declared before the server, so it is made earlier and destroyed later.
    VirtualClock clock;
    practice::Server server;
    practice::Service& hall = server.Hall();
    TCPClientMgr& network = TCPClientMgr::Instance();
    std::vector<int> echoes;
    std::vector<int> results;
    std::vector<int> shutdowns;
    // TearDown compares this with the errors logged, so a test that provokes some has to raise it.
    size_t expectedErrors = 0;
};

}  // namespace tidehall
