// The login or the room socket. It keeps a link to every gateway at once, sends each message on the two fastest and
// hands on what arrives once and in order; in direct mode it has one link and no numbering. Main thread only.
//
// Every callback and message handler may close or reconnect the socket. So the socket settles its own state first and
// calls out last, and a link that was released reports nothing more.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "net/protocol/gateway_messages.h"
#include "net/transport/address_pool.h"
#include "net/transport/reorder_buffer.h"
#include "net/transport/socket_interface.h"
#include "net/transport/tcp_client_group.h"

namespace tidehall {

// The address families of a socket's links, one bit each.
enum NetworkType { NetworkType_None, NetworkType_IP4, NetworkType_IP6, NetworkType_IP46 };

class CMutilSocket final : public ISocketInterface, private IMutilSocketSink {
public:
    static constexpr size_t DefaultCount_SendToGatewayServer3 = 2;

    // Read at every connect.
    struct Setup {
        bool throughGateways = false;
        std::vector<GatewayServerInfo> gateways;
        AddressPool pool;
        LinkSettings link;
        uint32_t userId = 0;
    };

    CMutilSocket(enSocketType type, ShutCallback onShut) : m_type(type), m_cbOnSocketError(std::move(onShut)) {}

    enSocketType socketType() const override { return m_type; }
    SocketStatus GetSocketStatus() const override { return m_state.ending ? SOCKET_STATUS_IDLE : m_state.status; }
    int32_t GetDifferenceTime() const { return m_nTimeDifference; }
    double GetNetworkDealy() const { return m_fTimeDealy; }

    // For diagnosis. Through gateways, the address is the number of links, and the port is the first link's.
    std::string GetAddress() const;
    IPInfo GetIPInfo() const;
    uint16_t GetPort() const;
    NetworkType GetNetworkType() const { return m_state.networkType; }

    // While connecting it only replaces the callback; while connected it reports 0 again.
    void BeginConnect(ConnectCallback onResult);
    // Starts afresh through these gateways in place of the setup's, and reports to the latest callback. Lists with
    // numeric addresses come through WithAddressTexts.
    void Connect(const std::vector<GatewayServerInfo>& gateways, size_t linksPerSend);
    // While false the socket reads as idle, and no lost link returns.
    void SetReconnect(bool wanted) { m_state.ending = !wanted; }
    // A connected socket reports a shutdown with the reason, a connecting one the connect result minus the reason.
    void CloseSocket(ShutReason reason);
    void SendData(MessageKey key, ByteView payload = {});
    void Update();
    void AddTo(WireTally& tally) const;

    Setup setup;

private:
    // Seconds.
    static constexpr uint32_t TimeCheckConnectResult = 10;
    static constexpr uint32_t TimeCheckHeart_LogicConnect = 10;
    static constexpr uint32_t TimeCloseConnect_Active = 12;
    static constexpr uint32_t TimeCloseConnect_Unactive = 3;
    static constexpr double c_nMaxDealyTime = 100;

    // All that begins afresh with each connect.
    struct State {
        SocketStatus status = SOCKET_STATUS_IDLE;
        bool throughGateways = false;
        size_t linksPerSend = DefaultCount_SendToGatewayServer3;
        NetworkType networkType = NetworkType_None;
        // A gateway has ended the connection, and the remaining links are about to close.
        bool ending = false;
        ShutReason lastLoss = SHUT_REASON_INSIDE;
        ClientConnectKey key;
        uint32_t nextNumber = 1;
        ReorderBuffer received;
        SocketTimer connectLimit{TimeCheckConnectResult};
        SocketTimer nextHeartbeat{TimeCheckHeart_LogicConnect};
        SocketTimer heartbeatLimit{TimeCheckHeart_LogicConnect - 1};
        SocketTimer idleLimit{TimeCloseConnect_Active};
        SocketTimer endingLimit{TimeCloseConnect_Unactive};
    };

    // The login socket closes when it is idle, and returns with the next request.
    bool IsShortConnect() const { return m_type == SocketType_Login; }

    // Connecting and closing.
    int StartDirectLink();
    int StartGatewayLinks(const std::vector<GatewayServerInfo>& gateways);
    void AwaitLinks(int startError);
    void StartLink(uint16_t id, AddressInfo address);
    void OnEventTCPSocketLink(TcpClientGroup& link, int error) override;
    void OnEventTCPSocketShut(TcpClientGroup& link, ShutReason reason) override;
    bool CarryOnWithOtherLinks();
    void ReportConnected();
    void ReportConnectFailed(int error);
    void ReleaseResource();
    void UpdateTimers();

    // The gateways' messages.
    void OnGatewayMessage(TcpClientGroup& link, const PacketInfo& packet);
    void OnBind(TcpClientGroup& link, const CMD_GW_S_ResultBind3& bind);
    void OnConnectionEnded(TcpClientGroup& link, CloseConnectReason reason);

    // Traffic.
    std::vector<TcpClientGroup*> FastestLinks() const;
    void OnEventTCPSocketRead(TcpClientGroup& link, PacketInfo packet) override;
    void DoneBuffers();
    void HandOn(const PacketInfo& packet);
    void SendHeartbeat();
    void OnHeartbeatAnswer(uint32_t serverTime);
    void SendMessageError(MessageErrorType type, size_t parameter);

    enSocketType m_type;
    ShutCallback m_cbOnSocketError;
    ConnectCallback m_cbOnConnectResult;
    State m_state;
    uint32_t m_releases = 0;  // tells whether a callback has closed the socket
    std::vector<std::unique_ptr<TcpClientGroup>> m_links;
    // Destroyed by the next update: one of them may be reporting right now, and their threads get time to end.
    std::vector<std::unique_ptr<TcpClientGroup>> m_releasedLinks;
    std::optional<double> m_heartbeatSentAt;
    int32_t m_nTimeDifference = 0;
    double m_fTimeDealy = 0;
};

}  // namespace tidehall
