/*
 * Drives the client's real sockets against the practice hall and checks, mostly by exact lists,
 * which connect results, shutdown reasons and echoes come out. Each test acts through the
 * fixture's helpers, then lets Settle or Pass bring the wire to rest, because callbacks arrive
 * during that pumping. Time moves only through Pass, so a limit is pinned by looking one second
 * before it and again on it. The lists grow until Connect clears them, whereas BeginConnect leaves
 * them, so an expectation covers everything since the last Connect.
 */
#include <sys/resource.h>

#include <cerrno>
#include <filesystem>

#include "net/transport/loopback_test.h"

namespace tidehall {
namespace {

using Connection = LoopbackTest;

// A default-made directory iterator is the end, so this walks the whole folder. The walk itself
// holds a descriptor, which counts equally in every reading of /proc/self/fd.
size_t CountEntries(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST_F(Connection, TwentyThreeLinksMakeOneSessionThatStaysUp) {
    // Ids 1 to 23 take ports by id % 3, so each of the ports 0 to 2 serves seven or eight links.
    std::vector<GatewayServerInfo> gateways{{99, "", 1}};
    for (uint16_t id = 1; id <= 23; ++id) gateways.push_back({id, practice::kAddress, hall.GatewayPorts()[id % 3]});
    network.SetAddressMutil(SocketType_Room, gateways);
    BeginConnect();
    Pass(60);
    EXPECT_THAT(results, ElementsAre(0));
    EXPECT_EQ(hall.Sessions().size(), 1u);

    // Connecting while already up reports a second 0 and opens nothing new; the close that follows
    // gives a single shutdown.
    BeginConnect();
    network.CloseSocket(SocketType_Room);
    Settle();
    EXPECT_THAT(results, ElementsAre(0, 0));
    EXPECT_THAT(shutdowns, ElementsAre(SHUT_REASON_NORMAL));
    EXPECT_THAT(hall.Sessions(), IsEmpty());
}

TEST_F(Connection, EachFailedConnectGivesOneResult) {
    // Closing before the first Settle ends the attempt with -1. As no connection was up yet, no
    // shutdown is reported for this or the other failures.
    BeginConnect();
    network.CloseSocket(SocketType_Room);
    Settle();

    server.Stop();
    BeginConnect();
    Settle();
    server.Start();

    hall.faults.silent = true;
    BeginConnect();
    // A silent server is given ten seconds: after nine there are still only the two earlier
    // results, and the tenth adds -5.
    Pass(9);
    EXPECT_EQ(results.size(), 2u);
    Pass(1);

    // No Settle follows from here on, so -10 for the empty gateway list and -12 for the empty pool
    // must be reported from within the call. The refused ports leave the pool empty.
    network.SetAddressMutil(SocketType_Room, {});
    BeginConnect();
    network.SetConnectMode(SocketType_Room, false);
    for (const char* port : {"", "80x", "0", "65536"}) EXPECT_FALSE(network.AddIpToPool(SocketType_Room, "::1", port));
    BeginConnect();

    EXPECT_THAT(results, ElementsAre(-1, ECONNREFUSED, -5, -10, -12));
    EXPECT_THAT(shutdowns, IsEmpty());
}

TEST_F(Connection, SocketThatCannotBeMadeGivesMinusThree) {
    // UBSan needs a descriptor when it first meets a type, so a link's threads have to have come and gone once.
    Connect();
    network.CloseSocket(SocketType_Room);
    Settle();
    Connect();
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    // Enough for poll, which counts against the limit too, but below every free descriptor.
    const rlimit exhausted{1, usual.rlim_max};
    // Only the soft limit drops, so it can be raised again without privilege. Settle has to run
    // before that, while the attempt still meets the limit; descriptors already open keep working.
    setrlimit(RLIMIT_NOFILE, &exhausted);
    BeginConnect(SocketType_Login);
    Settle();
    setrlimit(RLIMIT_NOFILE, &usual);
    EXPECT_THAT(results, ElementsAre(-3));
}

TEST_F(Connection, EachTimeOutGivesItsReason) {
    struct Case {
        const char* name;
        enSocketType socket;
        practice::Faults faults;
        int seconds;
        ShutReason reason;
    };
    // Seconds count from the requests. For "pings", nothing may be reported after 9 and the reason
    // must be there at 10.
    const Case cases[] = {
        {"heartbeat", SocketType_Room, {.ignoreHeartbeats = true}, 10 + 9, TimeOut_ReciveHeart},
        {"pings", SocketType_Room, {.ignorePings = true}, 5 + 5, TimeOut_ReciveHeart},
        {"idle login", SocketType_Login, {}, 12, TimeOut_ShortConnect},
        {"gap", SocketType_Room, {.dropNext = 1}, 11, ShutReason_BufferOutTime},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The last case's faults are cleared before connecting and the new ones set only
        // afterwards, so that they cannot spoil the connect itself.
        hall.faults = {};
        Connect(test.socket);
        hall.faults = test.faults;
        Ask(1, test.socket);
        Ask(2, test.socket);
        Pass(test.seconds - 1);
        EXPECT_THAT(shutdowns, IsEmpty());
        Pass(1);
        EXPECT_THAT(shutdowns, ElementsAre(test.reason));
    }
}

TEST_F(Connection, GatewayRefusalsCloseWithTheirReason) {
    struct Case {
        uint16_t sub;
        Bytes payload;
        std::vector<int> shutdowns;
    };
    // An empty last column means that no shutdown may follow. The payload matters as well as the
    // sub: 404 closes with 15 on a 1 but not on a 0, and 409 without payload is ignored.
    const Case cases[] = {
        {401, {8, 0, 0, 0, 0, 0, 0, 0, 0}, {2}},
        {402, {1}, {2}},
        {403, {1}, {14}},
        {404, {1}, {15}},
        {408, {0}, {8}},
        {408, {2}, {10}},
        {408, {5}, {16}},
        {409, {1}, {12}},
        {409, {3}, {16}},
        {402, {0}, {}},
        {404, {0}, {}},
        {406, {1}, {}},
        {409, {}, {}},
    };
    // With one gateway in the list there is no other link on which the connection could live on.
    network.SetAddressMutil(SocketType_Room, {{1, practice::kAddress, hall.GatewayPorts()[0]}});
    for (const Case& test : cases) {
        Connect();
        TheSession().SendFromGateway(test.sub, test.payload);
        Settle();
        EXPECT_EQ(shutdowns, test.shutdowns) << test.sub;
    }
}

TEST_F(Connection, LostLinkReturnsAfterThreeSeconds) {
    // After two seconds link 0 is still away, so cutting 1 and 2 leaves nothing and the session
    // ends. After three it is back and carries the session alone, as the echo below confirms.
    for (int wait : {2, 3}) {
        Connect();
        hall.CutLinks(0);
        Pass(wait);
        hall.CutLinks(1);
        hall.CutLinks(2);
        Settle();
        EXPECT_EQ(shutdowns, wait < 3 ? std::vector<int>{SHUT_REASON_REMOTE} : std::vector<int>{});
    }
    Ask(1);
    Settle();
    EXPECT_THAT(echoes, ElementsAre(1));
}

TEST_F(Connection, EndedByAGatewayItShutsDownOnceEvenWhenAskedMeanwhile) {
    const Bytes serverClose{CloseConnectReason_ServerClose};
    Connect();
    TheSession().SendFromGateway(SUB_GW_S_CloseConnect2, serverClose);
    // The gateway's notice does not stop delivery at once: this push is still heard, although the
    // socket already counts as not connected. The shutdown itself waits for the third second.
    Push(1);
    Pass(2);
    EXPECT_FALSE(network.IsSocketConnect(SocketType_Room));
    EXPECT_THAT(echoes, ElementsAre(1));
    EXPECT_THAT(shutdowns, IsEmpty());
    Pass(1);
    EXPECT_THAT(shutdowns, ElementsAre(SHUT_REASON_REMOTE));
    // No session may remain here, also because TheSession takes the first one and must find the
    // login's below.
    EXPECT_THAT(hall.Sessions(), IsEmpty());

    Connect(SocketType_Login);
    TheSession().SendFromGateway(SUB_GW_S_CloseConnect2, serverClose);
    Settle();
    Ask(2, SocketType_Login);
    Pass(5);
    EXPECT_THAT(shutdowns, ElementsAre(SHUT_REASON_REMOTE));
    EXPECT_THAT(echoes, ElementsAre(2));
}

TEST_F(Connection, CallbacksMayCloseAndReconnect) {
    // From a message handler, with more of the old connection's messages waiting behind it.
    Connect();
    // The handler removes itself, closes and reconnects while it is running. Echo 1 from the old
    // connection waits behind it and must be dropped, which the last expectation shows by listing
    // only 2.
    Listen(this, SocketType_Room, kMain, 2, [this] {
        NetPacketCenter::Instance().UnRegisterRequest(this, SocketType_Room, {kMain, 2});
        network.CloseSocket(SocketType_Room);
        BeginConnect();
    });
    hall.Broadcast(kMain, 2);
    Push(1);
    Settle();
    EXPECT_THAT(results, ElementsAre(0));

    // From a shutdown listener, and then from the connect callback, whose owner ends.
    Owner window;
    // This adds nothing to results, so the two zeroes come from the handler's reconnect and from
    // the one started here. The shutdowns are, in order, the handler's close, the cut links and
    // this close.
    const auto onResult = [&] {
        window.EndLife();
        network.CloseSocket(SocketType_Room);
        BeginConnect();
    };
    network.AddSocketErrorCallBack({&window, [&] { network.ConnectSocket(SocketType_Room, {&window, onResult}); }});
    hall.CutLinks();
    Pass(30);
    Ask(2);
    Settle();
    EXPECT_THAT(results, ElementsAre(0, 0));
    EXPECT_THAT(shutdowns, ElementsAre(SHUT_REASON_NORMAL, SHUT_REASON_REMOTE, SHUT_REASON_NORMAL));
    EXPECT_THAT(echoes, ElementsAre(2));
}

TEST_F(Connection, DirectModeTriesItsPoolInTurnAndNumbersNothing) {
    practice::Service& gone = server.AddService("gone");
    gone.Stop();
    network.SetConnectMode(SocketType_Room, false);
    network.AddIpToPool(SocketType_Room, {practice::kAddress, gone.DirectPort()});
    network.AddIpToPool(SocketType_Room, "localhost", std::to_string(hall.DirectPort()));
    BeginConnect();
    Settle();
    // One attempt tries one address: the stopped service is refused and reported, and only the
    // next connect moves on to the hall.
    EXPECT_THAT(results, ElementsAre(ECONNREFUSED));

    Connect();
    Ask(1);
    Ask(2);
    Pass(30);
    EXPECT_THAT(echoes, ElementsAre(1, 2));
    EXPECT_EQ(hall.Requests().at(0).nIndex, hall.Requests().at(1).nIndex);

    TheSession().SendRaw(Bytes{1, 0, 2, 0, 0});
    Settle();
    EXPECT_THAT(shutdowns, ElementsAre(SHUT_REASON_REMOTE));
}

TEST_F(Connection, TwoHundredCyclesLeakNoThreadOrDescriptor) {
    const auto cycle = [this](bool waitForConnect) {
        BeginConnect();
        if (waitForConnect) Settle();
        network.CloseSocket(SocketType_Room);
        Settle();
        server.Poll();  // a link that was given up may have reached the server all the same
    };
    // Warming up first lets whatever is created once and kept be part of the baseline.
    for (int i = 0; i < 10; ++i) cycle(true);
    const size_t threads = CountEntries("/proc/self/task");
    const size_t descriptors = CountEntries("/proc/self/fd");

    // Every fourth cycle, from i = 1, 5, 9 on, closes without waiting for the connect, which makes
    // 50 of the 200.
    for (int i = 1; i <= 200; ++i) cycle(i % 4 != 1);
    EXPECT_EQ(CountEntries("/proc/self/fd"), descriptors);
    // The system may list a thread for a moment after it was joined, and the web server's may start late.
    constexpr size_t kSlack = 10;
    EXPECT_LE(CountEntries("/proc/self/task"), threads + kSlack);
}

}  // namespace
}  // namespace tidehall
