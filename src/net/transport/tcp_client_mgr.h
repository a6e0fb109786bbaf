// The one door to the network: it owns the login and the room socket. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/singletion.h"
#include "net/protocol/commands.h"
#include "net/protocol/gateway_messages.h"
#include "net/protocol/packet_info.h"
#include "net/protocol/wire_tally.h"
#include "net/transport/link_settings.h"
#include "net/transport/socket_interface.h"

namespace tidehall {

class CMutilSocket;

// Whether the player is told when a request finds no connection.
enum class Hint { No, Yes };

class TCPClientMgr : public Singletion<TCPClientMgr> {
public:
    TCPClientMgr();
    ~TCPClientMgr() override;

    // While its socket is down, a login request waits for the connect that it starts, and a room request is dropped.
    // What cannot be encoded or framed is logged and not sent.
    template <Packet Record>
    void SendPacket(const Record& record, CommandId main, CommandId sub, enSocketType type, Hint hint = Hint::No) {
        if (const auto bytes = ByteArray(record)) SendPacket(ByteView(*bytes), main, sub, type, hint);
    }
    void SendPacket(ByteView payload, CommandId main, CommandId sub, enSocketType type, Hint hint = Hint::No);

    void ConnectSocket(enSocketType type, ConnectCallback onResult);
    void CloseSocket(enSocketType type);
    bool IsSocketConnect(enSocketType type) const;
    SocketStatus GetSocketStatus(enSocketType type) const;

    // Listeners hear the shutdowns of both sockets.
    void AddSocketErrorCallBack(ShutCallback listener) { m_socketErrorCall.Add(std::move(listener)); }
    void RemoveSocketErrorCallBack(const Owner* owner) { m_socketErrorCall.Remove(owner); }

    // Addresses, modes and settings take effect at the next connect.
    void ClearIpPool();
    void ClearIpPool(enSocketType type);
    void AddIpToPool(enSocketType type, AddressInfo address);
    // False, and nothing is added, unless the text is a port number.
    bool AddIpToPool(enSocketType type, std::string ip, std::string_view port);
    void SetConnectMode(enSocketType type, bool throughGateways);
    void SetAddressMutil(enSocketType type, std::vector<GatewayServerInfo> gateways);
    void SetLinkSettings(const LinkSettings& settings);
    // The player whom the sockets name when they report a broken sequence to the server.
    void SetUserId(uint32_t userId);

    // The local clock's lead over the server's, and the one-way delay, in seconds.
    int32_t GetDifferenceTime(enSocketType type) const;
    double GetNetworkDealy(enSocketType type) const;

    // Once a frame. Connect results, message handlers, shutdowns and the sockets' timers all run in here.
    void Update();
    // Closes both sockets.
    void OnDestroy();

    WireTally Tally() const;

    // A hinted request found no connection: show a message box with this text, under this key.
    CallbackList<const std::string&, const std::string&> OnConnectFail;

private:
    struct PacketBuffer {
        MessageKey key;
        Bytes data;
    };

    // Null for a type that is neither socket.
    CMutilSocket* Find(enSocketType type) const;
    void FlushLoginRequests(int error, Hint hint);
    void ShowConnectFail(int stage, int error) const;

    std::array<std::unique_ptr<CMutilSocket>, SocketType_Count> m_clients;
    CallbackList<ISocketInterface&, ShutReason> m_socketErrorCall;
    std::vector<PacketBuffer> m_listSendMessage;
};

// Send(SocketType_Login, MDM_GP_CUSTOM, SUB_Request, request, Hint::Yes);
template <Packet Record>
void Send(enSocketType socket, CommandId main, CommandId sub, const Record& record, Hint hint = Hint::No) {
    TCPClientMgr::Instance().SendPacket(record, main, sub, socket, hint);
}

inline void Send(enSocketType socket, CommandId main, CommandId sub, ByteView payload = {}, Hint hint = Hint::No) {
    TCPClientMgr::Instance().SendPacket(payload, main, sub, socket, hint);
}

}  // namespace tidehall
