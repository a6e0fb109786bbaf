/*
 * Connects to the pool's current address and passes results and losses to the callbacks, and
 * packets to the NetPacketCenter.
 */
#include "net/transport/single_server_socket.h"

#include "net/transport/net_packet_center.h"

namespace tidehall {

void SingleServerSocket::BeginConnect(ConnectCallback onResult) {
    m_cbOnConnectResult = std::move(onResult);
    // The pending attempt will answer the callback just stored.
    if (GetSocketStatus() == SOCKET_STATUS_WAIT) return;
    if (isConnect()) return OnEventLink(0);

    const AddressInfo* address = pool.Current();
    if (!address) return OnEventLink(kConnectErrorEmptyPool);
    m_client.BeginConnect(*address, m_settings);
}

void SingleServerSocket::SendPacket(MessageKey key, ByteView payload, uint32_t number) {
    m_client.SendPacket(MakePacket(key, number, payload));
}

void SingleServerSocket::CloseSocket(ShutReason reason) {
    m_client.Close();
    m_cbOnSocketError(*this, reason);
}

void SingleServerSocket::OnEventLink(int error) {
    // First, since the callback may connect again.
    if (error != 0) pool.ToNext();
    // Emptied before the call, so each callback hears one result and one stored by a reconnect
    // from inside it is not lost.
    std::exchange(m_cbOnConnectResult, {})(*this, error);
}

void SingleServerSocket::OnEventRead(PacketInfo packet) {
    NetPacketCenter::Instance().MessageDispatch(packet, m_type);
}

}  // namespace tidehall
