// One link to a server or gateway, as the main thread sees it. It can connect again after a close.
#pragma once

#include <memory>
#include <thread>

#include "net/protocol/packet_info.h"
#include "net/protocol/wire_tally.h"
#include "net/transport/ip_info.h"
#include "net/transport/link_settings.h"
#include "net/transport/socket_types.h"

namespace tidehall {

class TcpConnection;

class TcpClient {
public:
    // Called from Update only. It may close the link or connect it again, but must not destroy it.
    class Sink {
    public:
        // Once for each connect, with 0 or an error.
        virtual void OnEventLink(int error) = 0;
        virtual void OnEventRead(PacketInfo packet) = 0;
        // The peer closed, the network failed or the stream made no sense. The link is idle again.
        virtual void OnEventShut() = 0;

    protected:
        ~Sink() = default;
    };

    TcpClient() = default;
    ~TcpClient();

    void BeginConnect(const AddressInfo& address, const LinkSettings& settings);
    // Dropped unless the link is connected.
    void SendPacket(const PacketInfo& packet);
    // Nothing more is heard of this connection.
    void Close();
    void Update(Sink& sink);

    SocketStatus GetSocketStatus() const { return m_status; }
    bool isConnect() const { return m_status == SOCKET_STATUS_CONNECT; }
    const IPInfo& GetIPInfo() const { return m_remote; }
    void AddTo(WireTally& tally) const;

private:
    SocketStatus m_status = SOCKET_STATUS_IDLE;
    std::shared_ptr<TcpConnection> m_connection;
    // Left to end by itself after a close, and joined before the next connect.
    std::thread m_thread;
    IPInfo m_remote;
    uint16_t m_localPort = 0;
    uint16_t m_remotePort = 0;
    uint64_t m_bytesSent = 0;
    uint64_t m_bytesTaken = 0;
};

}  // namespace tidehall
