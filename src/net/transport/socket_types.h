// The two sockets, their states, and the codes with which they close or fail to connect.
#pragma once

namespace tidehall {

enum enSocketType : int { SocketType_Login, SocketType_Room, SocketType_Count };

enum SocketStatus { SOCKET_STATUS_IDLE, SOCKET_STATUS_WAIT, SOCKET_STATUS_CONNECT };

// Players see these numbers in message boxes.
enum ShutReason : int {
    SHUT_REASON_INSIDE = 0,
    SHUT_REASON_NORMAL = 1,
    SHUT_REASON_REMOTE = 2,
    SHUT_REASON_EXCEPTION = 3,
    SHUT_REASON_CANCELCONNECT = 4,
    TimeOut_RetryConnect = 5,
    TimeOut_ShortConnect = 6,
    TimeOut_ReciveHeart = 7,
    GatewayClose_ServerClose3 = 8,
    GatewayClose_ServerDisconnect3 = 9,
    GatewayClose_ClientClose3 = 10,
    GatewayClose_ServerClose2 = 11,
    GatewayClose_ServerDisconnect2 = 12,
    GatewayClose_ClientClose2 = 13,
    GatewayClose_RegisterFail3 = 14,
    GatewayClose_RegisterFail2 = 15,
    GatewayClose_OtherException = 16,
    ShutReason_MessageFail = 17,
    ShutReason_BufferOutTime = 18,
};

// A connect result is 0, the system's error number, minus a ShutReason, or one of these.
constexpr int kConnectErrorUnknown = -3;
constexpr int kConnectErrorNoGateway = -10;
constexpr int kConnectErrorNotStarted = -11;
constexpr int kConnectErrorEmptyPool = -12;

}  // namespace tidehall
