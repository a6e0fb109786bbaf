// The traffic side of CMutilSocket: numbering, the choice of links, reordering and the heartbeat.
#include <algorithm>

#include "base/checked.h"
#include "net/transport/mutil_socket.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {
namespace {

constexpr MessageKey kHeartbeat{MDM_CS_Platform, SUB_CS_C_HeartLogic};
constexpr MessageKey kHeartbeatAnswer{MDM_CS_Platform, SUB_CS_S_HeartLogic};

}  // namespace

void CMutilSocket::SendData(MessageKey key, ByteView payload) {
    // Gateway commands travel by a link's SendToGateway and must not use up a message number.
    if (key.mainId == MDM_GW_GatewayServer) return;
    // Heartbeats go out every ten seconds and would keep the twelve-second idle limit from ever
    // expiring.
    if (IsShortConnect() && isConnect() && key != kHeartbeat) m_state.idleLimit.Restart();

    const PacketInfo packet = MakePacket(key, m_state.nextNumber, payload);
    if (m_state.throughGateways) {
        for (TcpClientGroup* link : FastestLinks()) link->SendPacket(packet);
        // Once per message and not per link, since the copies share one number. Direct mode stays
        // at 1.
        ++m_state.nextNumber;
    } else if (!m_links.empty()) {
        m_links.front()->SendPacket(packet);
    }
}

std::vector<TcpClientGroup*> CMutilSocket::FastestLinks() const {
    std::vector<TcpClientGroup*> links;
    for (const auto& link : m_links) {
        if (link->IsBound()) links.push_back(link.get());
    }
    // Stable, so links with equal times, such as new ones without a measurement, keep the order in
    // which they were started.
    std::stable_sort(links.begin(), links.end(), [](auto* a, auto* b) { return a->TimeTotal() < b->TimeTotal(); });
    links.resize(std::min(links.size(), m_state.linksPerSend));
    return links;
}

void CMutilSocket::OnEventTCPSocketRead(TcpClientGroup& link, PacketInfo packet) {
    if (packet.mainId == MDM_GW_GatewayServer) {
        if (m_state.throughGateways) OnGatewayMessage(link, packet);
        return;
    }
    if (!m_state.throughGateways) return HandOn(packet);

    switch (m_state.received.Offer(packet, SocketTime())) {
        // With 6 held, an arriving 5 goes out at once and 6 waits for DoneBuffers. A 7 that comes
        // in between is held as well, so the order stays.
        case ReorderBuffer::Verdict::Due: return HandOn(packet);
        case ReorderBuffer::Verdict::TooLargeToHold:
            return SendMessageError(MessageErrorType_PacketTooMuch, packet.data.size());
        case ReorderBuffer::Verdict::Held:
        case ReorderBuffer::Verdict::Duplicate: return;
    }
}

// Each pass looks at the current state, so a handler that closes the socket leaves an empty buffer
// and ends the loop.
void CMutilSocket::DoneBuffers() {
    while (const auto packet = m_state.received.TakeDue()) HandOn(*packet);
    if (m_state.received.IsOverdue(SocketTime())) {
        // Reported before the close, which drops both the links and the count.
        SendMessageError(MessageErrorType_BufferOutTime, m_state.received.HeldCount());
        CloseSocket(ShutReason_BufferOutTime);
    }
}

void CMutilSocket::HandOn(const PacketInfo& packet) {
    // Returns before the idle limit is restarted, for the same reason as in SendData.
    if (packet.Key() == kHeartbeatAnswer) return OnHeartbeatAnswer(packet.nTime);
    if (IsShortConnect()) m_state.idleLimit.Restart();
    if (packet.mainId != MDM_CS_Platform)
        NetPacketCenter::Instance().MessageDispatch(packet, m_type, m_nTimeDifference);
}

void CMutilSocket::SendHeartbeat() {
    SendData(kHeartbeat);
    m_heartbeatSentAt = Clock::Current().Unix();
    m_state.heartbeatLimit.Restart();
    m_state.nextHeartbeat.Restart();
}

void CMutilSocket::OnHeartbeatAnswer(uint32_t serverTime) {
    m_state.heartbeatLimit.Stop();
    if (!m_heartbeatSentAt) return;
    const double now = Clock::Current().Unix();
    m_fTimeDealy = (now - *m_heartbeatSentAt) / 2;
    // Takes half the round trip as the way back. Sent at 1000.0 and answered at 1000.4 with server
    // time 990, the delay is 0.2 and the local clock leads by 10 seconds.
    m_nTimeDifference = Saturate<int32_t>(static_cast<int64_t>(now - m_fTimeDealy - serverTime));
}

void CMutilSocket::SendMessageError(MessageErrorType type, size_t parameter) {
    const CMD_CS_C_MessageError report{.nType = type,
                                       .nSystem = DEVICE_TYPE_ANDROID,
                                       .nIDUser = setup.userId,
                                       .nParam1 = Saturate<uint32_t>(parameter)};
    SendData({MDM_CS_Platform, SUB_CS_C_MessageError}, ByteArray(report).value());
}

}  // namespace tidehall
