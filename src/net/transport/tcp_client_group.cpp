/*
 * Adds the bound state, the pings and the delayed reconnect to a TcpClient. Binding sends the
 * first ping, and each ping restarts both the wait for its answer and the wait for the next ping.
 * Release undoes all of this, and CloseSocket also tells the sink.
 */
#include "net/transport/tcp_client_group.h"

#include "net/protocol/gateway_messages.h"

namespace tidehall {

void TcpClientGroup::ReconnectSoon() {
    if (GetSocketStatus() == SOCKET_STATUS_IDLE) m_reconnect.Start();
}

void TcpClientGroup::SendToGateway(uint16_t sub, ByteView payload) {
    SendPacket(MakePacket({MDM_GW_GatewayServer, sub}, sub, payload));
}

void TcpClientGroup::Bind() {
    m_bound = true;
    Ping();
}

void TcpClientGroup::Ping() {
    m_speed.SendCheck(SocketTime());
    SendToGateway(SUB_GW_C_HeartGateway2);
    m_pingLimit.Restart();
    m_nextPing.Restart();
}

void TcpClientGroup::OnPingAnswer() {
    m_speed.ReceiveCheck(SocketTime());
    m_pingLimit.Stop();
}

void TcpClientGroup::CloseSocket(ShutReason reason) {
    Release();
    m_sink.OnEventTCPSocketShut(*this, reason);
}

void TcpClientGroup::Release() {
    m_client.Close();
    m_bound = false;
    m_speed = {};
    m_nextPing.Stop();
    m_pingLimit.Stop();
    m_reconnect.Stop();
}

void TcpClientGroup::UpdateTimers(uint32_t now, bool mayReconnect) {
    // Both ping timers have the same length and restart together, so this one must come first:
    // Ping would restart it, and a missing answer would never close the link.
    if (m_pingLimit.Expire(now)) return CloseSocket(TimeOut_ReciveHeart);
    if (m_nextPing.Expire(now)) Ping();
    if (m_reconnect.Expire(now) && mayReconnect) BeginConnect();
}

}  // namespace tidehall
