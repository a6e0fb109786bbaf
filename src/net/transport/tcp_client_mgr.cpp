/*
 * Routes each call to the login or the room socket by its type, and does nothing or gives an idle
 * or zero answer when the type is neither. A request goes straight out on a connected socket. A
 * login request on a socket that is down is stored and starts a connect, whose result sends or
 * discards the stored list. Pool, gateways and settings are only written into a socket's setup,
 * and Update drives both sockets.
 */
#include "net/transport/tcp_client_mgr.h"

#include "base/checked.h"
#include "base/log.h"
#include "base/text.h"
#include "net/protocol/frame.h"
#include "net/transport/mutil_socket.h"

namespace tidehall {
namespace {

// The numbers in the box that tells of a request without a connection.
constexpr int kLoginConnectFailed = -1;
constexpr int kRoomSocketDown = -2;
constexpr int kNoConnectTried = -100;

}  // namespace

TCPClientMgr::TCPClientMgr() {
    // Both sockets share this callback, which passes the socket along so that listeners can tell
    // which one was shut.
    const ShutCallback onShut(
        this, [this](ISocketInterface& socket, ShutReason reason) { m_socketErrorCall(socket, reason); });
    for (enSocketType type : {SocketType_Login, SocketType_Room})
        m_clients[type] = std::make_unique<CMutilSocket>(type, onShut);
}

// Defined here because destroying the unique_ptrs needs the complete CMutilSocket, which the
// header only declares.
TCPClientMgr::~TCPClientMgr() = default;

CMutilSocket* TCPClientMgr::Find(enSocketType type) const {
    return HasIndex(m_clients, type) ? m_clients[type].get() : nullptr;
}

void TCPClientMgr::SendPacket(ByteView payload, CommandId main, CommandId sub, enSocketType type, Hint hint) {
    CMutilSocket* socket = Find(type);
    if (!socket) return;
    // Checked before the socket's state, so that an oversized login request neither waits in the
    // list nor starts a connect.
    if (payload.size() > kLargestPayload) {
        return Log::Error("Message {}/{} is not sent: {} bytes fit no frame", main.value, sub.value, payload.size());
    }

    if (socket->isConnect()) {
        socket->SendData({main, sub}, payload);
    } else if (type == SocketType_Login) {
        // The payload is only a view of the caller's bytes, so it is copied to outlive this call.
        // It is stored before the connect begins, so that the result finds it however early it
        // comes.
        m_listSendMessage.push_back({{main, sub}, {payload.begin(), payload.end()}});
        socket->BeginConnect({this, [this, hint](ISocketInterface&, int error) { FlushLoginRequests(error, hint); }});
    } else if (hint == Hint::Yes) {
        ShowConnectFail(kRoomSocketDown, kNoConnectTried);
    }
}

void TCPClientMgr::FlushLoginRequests(int error, Hint hint) {
    // The list is emptied before anything is sent, so a request stored from here on waits for its
    // own connect. One result settles all that wait: after two requests, the first result sends
    // both in order and a second finds none. After an error they are dropped, not kept for another
    // try.
    const std::vector<PacketBuffer> waiting = std::exchange(m_listSendMessage, {});
    if (error == 0) {
        for (const PacketBuffer& request : waiting) m_clients[SocketType_Login]->SendData(request.key, request.data);
    } else if (hint == Hint::Yes) {
        ShowConnectFail(kLoginConnectFailed, error);
    }
}

void TCPClientMgr::ShowConnectFail(int stage, int error) const {
    // The stage comes first, then the error: a room request without a connection shows -2_-100,
    // and a login connect that ends with -12 shows -1_-12.
    OnConnectFail(fmt::format("服务器连接失败!!!{}_{}", stage, error), "ConnectFail");
}

void TCPClientMgr::ConnectSocket(enSocketType type, ConnectCallback onResult) {
    if (CMutilSocket* socket = Find(type)) socket->BeginConnect(std::move(onResult));
}

void TCPClientMgr::CloseSocket(enSocketType type) {
    if (CMutilSocket* socket = Find(type)) socket->CloseSocket(SHUT_REASON_NORMAL);
}

bool TCPClientMgr::IsSocketConnect(enSocketType type) const {
    return GetSocketStatus(type) == SOCKET_STATUS_CONNECT;
}

SocketStatus TCPClientMgr::GetSocketStatus(enSocketType type) const {
    const CMutilSocket* socket = Find(type);
    return socket ? socket->GetSocketStatus() : SOCKET_STATUS_IDLE;
}

void TCPClientMgr::ClearIpPool() {
    // Only the pool is emptied. The gateways from SetAddressMutil are a separate list and stay.
    for (const auto& socket : m_clients) socket->setup.pool.Clear();
}

void TCPClientMgr::ClearIpPool(enSocketType type) {
    if (CMutilSocket* socket = Find(type)) socket->setup.pool.Clear();
}

void TCPClientMgr::AddIpToPool(enSocketType type, AddressInfo address) {
    if (CMutilSocket* socket = Find(type)) socket->setup.pool.Add(std::move(address));
}

bool TCPClientMgr::AddIpToPool(enSocketType type, std::string ip, std::string_view port) {
    // Text that does not parse becomes 0, so it is refused together with a real port 0.
    const uint16_t number = ParseNumber<uint16_t>(Trim(port)).value_or(0);
    if (number == 0) {
        Log::Warning("\"{}\" is no port number", port);
        return false;
    }
    AddIpToPool(type, {std::move(ip), number});
    return true;
}

void TCPClientMgr::SetConnectMode(enSocketType type, bool throughGateways) {
    if (CMutilSocket* socket = Find(type)) socket->setup.throughGateways = throughGateways;
}

void TCPClientMgr::SetAddressMutil(enSocketType type, std::vector<GatewayServerInfo> gateways) {
    if (CMutilSocket* socket = Find(type)) socket->setup.gateways = std::move(gateways);
}

void TCPClientMgr::SetLinkSettings(const LinkSettings& settings) {
    for (const auto& socket : m_clients) socket->setup.link = settings;
}

void TCPClientMgr::SetUserId(uint32_t userId) {
    for (const auto& socket : m_clients) socket->setup.userId = userId;
}

int32_t TCPClientMgr::GetDifferenceTime(enSocketType type) const {
    const CMutilSocket* socket = Find(type);
    return socket ? socket->GetDifferenceTime() : 0;
}

double TCPClientMgr::GetNetworkDealy(enSocketType type) const {
    const CMutilSocket* socket = Find(type);
    return socket ? socket->GetNetworkDealy() : 0;
}

void TCPClientMgr::Update() {
    for (const auto& socket : m_clients) socket->Update();
}

void TCPClientMgr::OnDestroy() {
    // The socket objects stay in place, so later calls still find them.
    for (const auto& socket : m_clients) socket->CloseSocket(SHUT_REASON_NORMAL);
}

WireTally TCPClientMgr::Tally() const {
    WireTally tally;
    for (const auto& socket : m_clients) socket->AddTo(tally);
    return tally;
}

}  // namespace tidehall
