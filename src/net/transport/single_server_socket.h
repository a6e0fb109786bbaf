// One link to one server of a pool, standing alone: no gateways, heartbeats or time limits. Main thread only.
#pragma once

#include "net/transport/address_pool.h"
#include "net/transport/socket_interface.h"
#include "net/transport/tcp_client.h"

namespace tidehall {

class SingleServerSocket final : public ISocketInterface, private TcpClient::Sink {
public:
    SingleServerSocket(enSocketType type, const LinkSettings& settings, ShutCallback onShut)
        : m_type(type), m_settings(settings), m_cbOnSocketError(std::move(onShut)) {}

    enSocketType socketType() const override { return m_type; }
    SocketStatus GetSocketStatus() const override { return m_client.GetSocketStatus(); }

    // The latest callback hears one result. After an error the next connect tries the pool's next address.
    void BeginConnect(ConnectCallback onResult);
    // Dropped unless the link is connected.
    void SendPacket(MessageKey key, ByteView payload = {}, uint32_t number = 0);
    // Reports a shutdown with the reason, whatever the state.
    void CloseSocket(ShutReason reason);
    // Once a frame. What arrives goes straight to the NetPacketCenter.
    void Update() { m_client.Update(*this); }
    void AddTo(WireTally& tally) const { m_client.AddTo(tally); }

    AddressPool pool;

private:
    void OnEventLink(int error) override;
    void OnEventRead(PacketInfo packet) override;
    void OnEventShut() override { CloseSocket(SHUT_REASON_REMOTE); }

    enSocketType m_type;
    LinkSettings m_settings;
    ShutCallback m_cbOnSocketError;
    ConnectCallback m_cbOnConnectResult;
    TcpClient m_client;
};

}  // namespace tidehall
