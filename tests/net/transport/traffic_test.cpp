/*
 * Runs the client's network layer against a practice hall that can drop, double, reorder or
 * corrupt messages and cut links. A test connects, sends with Ask, Send or Push, moves things on
 * with Settle or Pass, then compares what the client heard with what the hall counted. The place
 * of a fault matters: set after Connect it spares the connecting, and a cut made before the next
 * Settle catches requests still under way.
 */
#include <cerrno>
#include <numeric>

#include "net/protocol/frame.h"
#include "net/transport/loopback_test.h"

namespace tidehall {
namespace {

using Traffic = LoopbackTest;

TEST_F(Traffic, TenThousandMessagesArriveOnceAndInOrder) {
    Connect();
    hall.faults = {.duplicate = true, .reorder = true};
    std::vector<int> numbers(10000);
    std::iota(numbers.begin(), numbers.end(), 0);
    // The server is polled on multiples of 50 and the network on multiples of 70, so the two sides
    // seldom run in the same turn. The cuts fall at 1234, 4234 and 7234, on links 0, 1 and 2, with
    // six calls of Pass(1) between one and the next.
    for (int number : numbers) {
        Ask(number);
        if (number % 50 == 0) server.Poll();
        if (number % 70 == 0) network.Update();
        // Each gateway in turn loses its link in mid-stream, and has it back before the next one does.
        if (number % 3000 == 1234) hall.CutLinks(number / 3000);
        if (number % 500 == 0) Pass(1);
    }
    Settle();
    EXPECT_EQ(echoes, numbers);
    // The echoes alone would not show a request that the hall had counted twice.
    EXPECT_EQ(hall.CountRequests(kMain, kEcho), numbers.size());
    EXPECT_THAT(shutdowns, IsEmpty());
}

TEST_F(Traffic, MoreThanTheSystemBuffersArrivesWhole) {
    constexpr int kMessages = 600;
    network.SetConnectMode(SocketType_Login, false);
    Connect(SocketType_Login);
    Bytes largest(kLargestPayload);
    // The bytes wrap from 255 to 0, so a piece that is lost or shifted shows up in the comparison.
    std::iota(largest.begin(), largest.end(), uint8_t{0});
    int intact = 0;
    Listen(this, SocketType_Login, kMain, kEcho,
           [&](ByteView echo) { intact += Bytes(echo.begin(), echo.end()) == largest; });
    for (int i = 0; i < kMessages; ++i) Send(SocketType_Login, kMain, kEcho, largest);
    Settle();
    EXPECT_EQ(intact, kMessages);
}

TEST_F(Traffic, SecondLinkMakesUpForACorruptFrame) {
    Connect();
    hall.faults.corruptNext = 1;
    Push(1);
    Push(2);
    Settle();
    EXPECT_THAT(echoes, ElementsAre(1, 2));
}

TEST_F(Traffic, BrokenSequenceIsReportedToTheServer) {
    network.SetUserId(4242);
    Connect();
    hall.faults.dropNext = 1;
    Push(1);
    // A payload of 16364 bytes draws no report of its size. One byte more does, and its length
    // comes back in nParam1.
    hall.Broadcast(kMain, kEcho, Bytes(16364));
    hall.Broadcast(kMain, kEcho, Bytes(16365));
    hall.faults.ignoreHeartbeats = true;
    Pass(11);

    const auto reports = hall.Requests<CMD_CS_C_MessageError>(MDM_CS_Platform, SUB_CS_C_MessageError);
    // An assertion that ends the test, since both reports are indexed below.
    ASSERT_EQ(reports.size(), 2u);
    const auto fields = [](const auto& report) {
        return std::vector<uint32_t>{report.nType, report.nSystem, report.nIDUser, report.nParam1};
    };
    EXPECT_THAT(fields(reports[0]), ElementsAre(MessageErrorType_PacketTooMuch, 16, 4242, 16365));
    EXPECT_THAT(fields(reports[1]), ElementsAre(MessageErrorType_BufferOutTime, 16, 4242, 1));
    EXPECT_THAT(echoes, IsEmpty());
}

TEST_F(Traffic, HeartbeatAnswerMeasuresDelayAndClockDifference) {
    // Set before Connect, so that the only heartbeat answer is the one sent by hand below.
    hall.faults.ignoreHeartbeats = true;
    Connect();
    Pass(4);
    const auto serverTime = static_cast<uint32_t>(clock.UnixSeconds() - 100);
    TheSession().SendRaw(
        BuildFrame({MDM_CS_Platform, SUB_CS_S_HeartLogic, serverTime, 0}, server.GetByteMap()).value());
    TheSession().SendRaw(BuildFrame({kMain, 9, serverTime, 1}, server.GetByteMap()).value());
    Settle();
    // The delay is half of the 4 seconds that passed before the answer. The difference is the 100
    // seconds by which the server's time lags, less that delay of 2.
    EXPECT_DOUBLE_EQ(network.GetNetworkDealy(SocketType_Room), 2);
    EXPECT_EQ(network.GetDifferenceTime(SocketType_Room), 98);
    EXPECT_EQ(NetPacketCenter::Instance().LastPacketTimestamp(), serverTime + 98);
}

TEST_F(Traffic, WhatCannotBeSentTakesNoNumber) {
    struct Unencodable : PacketBase {
        void ToData(PacketWriter& out) const { out.Fail(CodecError::TooManyEntries); }
    };
    Connect();
    Ask(1);
    // Had one of these three sends used up a sequence number, the hall would see a gap before
    // request 2.
    Send(SocketType_Room, kMain, kEcho, Unencodable{});
    Send(SocketType_Room, kMain, kEcho, Bytes(kLargestPayload + 1));
    Send(SocketType_Room, MDM_GW_GatewayServer, kEcho);
    Ask(2);
    Settle();
    EXPECT_THAT(echoes, ElementsAre(1, 2));
    expectedErrors = 2;
}

TEST_F(Traffic, RequestJustBeforeACloseStillArrives) {
    Connect();
    Ask(1);
    // Nothing is polled between the request and the close, so closing must not throw away what is
    // queued.
    network.CloseSocket(SocketType_Room);
    Settle();
    EXPECT_EQ(hall.CountRequests(kMain, kEcho), 1u);
}

TEST_F(Traffic, LoginRequestsWaitForTheConnectAndRoomRequestsDoNot) {
    std::vector<std::string> boxes;
    network.OnConnectFail.Add(this,
                              [&](const std::string& text, const std::string& key) { boxes.push_back(key + text); });
    Ask(1, SocketType_Room);
    Ask(2, SocketType_Room, Hint::Yes);

    server.Stop();
    // The two pairs of login requests have the hint first and then last. Together they leave one
    // box for a refused connect; the box before it comes from the room socket, which was never
    // connected.
    Ask(3, SocketType_Login, Hint::Yes);
    Ask(4, SocketType_Login);
    Settle();
    Ask(5, SocketType_Login);
    Ask(6, SocketType_Login, Hint::Yes);
    Settle();
    EXPECT_THAT(boxes, ElementsAre("ConnectFail服务器连接失败!!!-2_-100",
                                   "ConnectFail服务器连接失败!!!-1_" + std::to_string(ECONNREFUSED)));

    server.Start();
    Ask(7, SocketType_Login);
    Ask(8, SocketType_Login);
    // Long enough for the idle login link to be shut down, so request 9 has to connect anew.
    Pass(12);
    Ask(9, SocketType_Login);
    Settle();
    EXPECT_THAT(echoes, ElementsAre(7, 8, 9));
    EXPECT_THAT(shutdowns, ElementsAre(TimeOut_ShortConnect));
    // Requests 1 to 6 were lost without taking a number, so the first to reach the hall has index
    // 1.
    EXPECT_EQ(hall.Requests().at(0).nIndex, 1u);
}

TEST_F(Traffic, RequestsGoOnTheTwoFastestLinks) {
    Connect();
    // A link that has just come back has fewer good pings to its name than the others.
    hall.CutLinks(0);
    Pass(5);
    // Link 0 is the newcomer, so this goes on links 1 and 2, and the copy on 2 survives the cut of
    // link 1.
    Ask(1);
    hall.CutLinks(1);
    Settle();
    EXPECT_EQ(hall.CountRequests(kMain, kEcho), 1u);

    Pass(3);
    // Now link 1 is the newcomer. With links 0 and 2 cut the request is lost, and the count stays
    // at 1.
    Ask(2);
    hall.CutLinks(0);
    hall.CutLinks(2);
    Settle();
    EXPECT_EQ(hall.CountRequests(kMain, kEcho), 1u) << "it also went on the third link";
}

TEST_F(Traffic, PracticeRequestsCanBeInterceptedOrRefused) {
    Connect();
    hall.Intercept(this, kMain, kEcho, [this](practice::Session&, const Numbered& asked) { Push(-asked.number); });
    Ask(1);
    Settle();
    hall.Refuse(kMain, kEcho);
    Ask(2);
    Settle();
    hall.Restore(kMain, kEcho);
    hall.faults.silent = true;
    Ask(3);
    Settle();
    hall.faults.silent = false;
    Ask(4);
    Settle();

    int ended = 0;
    hall.OnSessionEnded.Add(this, [&] { ++ended; });
    Push(5);
    TheSession().Close();
    Settle();
    EXPECT_THAT(echoes, ElementsAre(-1, 4, 5));
    // Requests 2 and 3 had no echo, but the hall counted them all the same.
    EXPECT_EQ(hall.CountRequests(kMain, kEcho), 4u);
    EXPECT_THAT(shutdowns, ElementsAre(GatewayClose_ServerClose2));
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace tidehall
