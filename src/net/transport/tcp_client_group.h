// One link of a socket, to a gateway or straight to the server, with what the socket knows about it.
#pragma once

#include "net/transport/network_speed_info.h"
#include "net/transport/socket_timer.h"
#include "net/transport/tcp_client.h"

namespace tidehall {

class TcpClientGroup;

// How a link reports to the socket that owns it.
class IMutilSocketSink {
public:
    virtual void OnEventTCPSocketLink(TcpClientGroup& link, int error) = 0;
    virtual void OnEventTCPSocketShut(TcpClientGroup& link, ShutReason reason) = 0;
    virtual void OnEventTCPSocketRead(TcpClientGroup& link, PacketInfo packet) = 0;

protected:
    ~IMutilSocketSink() = default;
};

class TcpClientGroup final : private TcpClient::Sink {
public:
    static constexpr uint32_t TimeCheckHeart = 5;
    static constexpr uint32_t TimeReConnect = 3;

    TcpClientGroup(IMutilSocketSink& sink, uint16_t id, AddressInfo address, const LinkSettings& settings)
        : m_sink(sink), m_id(id), m_address(std::move(address)), m_settings(settings) {}

    uint16_t GetSocketID() const { return m_id; }
    SocketStatus GetSocketStatus() const { return m_client.GetSocketStatus(); }
    const AddressInfo& Address() const { return m_address; }
    const IPInfo& GetIPInfo() const { return m_client.GetIPInfo(); }
    bool IsBound() const { return m_bound; }
    uint32_t TimeTotal() const { return m_speed.TimeTotal(); }

    void BeginConnect() { m_client.BeginConnect(m_address, m_settings); }
    // Only an idle link does so.
    void ReconnectSoon();
    void SendPacket(const PacketInfo& packet) { m_client.SendPacket(packet); }
    // A main 300 message, which carries its sub command in place of a number.
    void SendToGateway(uint16_t sub, ByteView payload = {});

    // The gateway has bound this link: from now on it is pinged.
    void Bind();
    void OnPingAnswer();

    // Closes and tells the sink.
    void CloseSocket(ShutReason reason);
    // Closes without a word.
    void Release();

    void Update() { m_client.Update(*this); }
    void UpdateTimers(uint32_t now, bool mayReconnect);
    void AddTo(WireTally& tally) const { m_client.AddTo(tally); }

private:
    void OnEventLink(int error) override { m_sink.OnEventTCPSocketLink(*this, error); }
    void OnEventRead(PacketInfo packet) override { m_sink.OnEventTCPSocketRead(*this, std::move(packet)); }
    void OnEventShut() override { CloseSocket(SHUT_REASON_REMOTE); }
    void Ping();

    IMutilSocketSink& m_sink;
    uint16_t m_id;
    AddressInfo m_address;
    LinkSettings m_settings;
    TcpClient m_client;
    bool m_bound = false;
    NetworkSpeedInfo m_speed;
    SocketTimer m_nextPing{TimeCheckHeart};
    SocketTimer m_pingLimit{TimeCheckHeart};
    SocketTimer m_reconnect{TimeReConnect};
};

}  // namespace tidehall
