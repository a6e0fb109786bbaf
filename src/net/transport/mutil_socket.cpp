// The connection side of CMutilSocket; its traffic is in mutil_socket_traffic.cpp.
#include "net/transport/mutil_socket.h"

#include <algorithm>

namespace tidehall {
namespace {

// Nothing if the payload is too short for it.
template <Packet Record>
std::optional<Record> Decode(const PacketInfo& packet) {
    // A longer payload passes, and the bytes after the record are ignored.
    if (packet.data.size() < kWireSize<Record>) return std::nullopt;
    return Deserialize<Record>(packet.data);
}

// `serverClose` is the first of the three reasons for a link, or of the three for the whole connection.
ShutReason ToShutReason(CloseConnectReason reason, ShutReason serverClose) {
    // The reason comes off the wire and is used below as an offset from `serverClose`. A value
    // past the last known one would land on an unrelated ShutReason.
    if (reason > CloseConnectReason_ClientClose) return GatewayClose_OtherException;
    return static_cast<ShutReason>(int{serverClose} + int{reason});
}

}  // namespace

void CMutilSocket::BeginConnect(ConnectCallback onResult) {
    // The old connection's one shutdown is reported now, since its timer will not get to it.
    if (m_state.ending && m_state.status == SOCKET_STATUS_CONNECT) CloseSocket(SHUT_REASON_REMOTE);

    // Stored before the status checks, so a connect that is already under way answers to the new
    // callback.
    m_cbOnConnectResult = std::move(onResult);
    if (GetSocketStatus() == SOCKET_STATUS_WAIT) return;
    if (GetSocketStatus() == SOCKET_STATUS_CONNECT) return ReportConnected();

    // An ending socket reads as idle and arrives here too. The release clears its leftover links
    // and the ending flag before new links start.
    ReleaseResource();
    AwaitLinks(setup.throughGateways ? StartGatewayLinks(setup.gateways) : StartDirectLink());
}

void CMutilSocket::Connect(const std::vector<GatewayServerInfo>& gateways, size_t linksPerSend) {
    ReleaseResource();
    // Has to follow the release, which resets the state. Zero becomes one, because FastestLinks
    // would otherwise pick no link at all.
    m_state.linksPerSend = std::max<size_t>(linksPerSend, 1);
    AwaitLinks(StartGatewayLinks(gateways));
}

void CMutilSocket::AwaitLinks(int startError) {
    if (startError != 0) return ReportConnectFailed(startError);
    m_state.status = SOCKET_STATUS_WAIT;
    // The limit runs until ReportConnected stops it, which through gateways means until the first
    // successful bind and not just an open link.
    m_state.connectLimit.Restart();
}

int CMutilSocket::StartDirectLink() {
    const AddressInfo* address = setup.pool.Current();
    if (!address) return kConnectErrorEmptyPool;
    if (address->strAddress.empty()) return kConnectErrorNotStarted;
    StartLink(0, *address);
    return 0;
}

int CMutilSocket::StartGatewayLinks(const std::vector<GatewayServerInfo>& gateways) {
    m_state.throughGateways = true;
    for (const GatewayServerInfo& gateway : gateways) {
        // Compared with the links started so far, not with the list. If id 5 comes first without
        // an address and then twice with one, the second entry gets the link and the third is
        // skipped.
        const bool known = std::any_of(m_links.begin(), m_links.end(),
                                       [&](const auto& link) { return link->GetSocketID() == gateway.nID; });
        if (!known && !gateway.strAddress.empty()) StartLink(gateway.nID, {gateway.strAddress, gateway.nPort});
    }
    return m_links.empty() ? kConnectErrorNoGateway : 0;
}

void CMutilSocket::StartLink(uint16_t id, AddressInfo address) {
    // The sink is a private base, so the conversion must happen inside the class; make_unique
    // could not do it.
    IMutilSocketSink& sink = *this;
    m_links.push_back(std::make_unique<TcpClientGroup>(sink, id, std::move(address), setup.link));
    m_links.back()->BeginConnect();
}

void CMutilSocket::OnEventTCPSocketLink(TcpClientGroup& link, int error) {
    if (error == 0) {
        const NetworkType family = link.GetIPInfo().IsIP4() ? NetworkType_IP4 : NetworkType_IP6;
        // The families add up as bits: one IPv4 link (1) and one IPv6 link (2) give
        // NetworkType_IP46 (3).
        m_state.networkType = static_cast<NetworkType>(m_state.networkType | family);
        // A gateway speaks first, and the socket counts as connected only then.
        if (!m_state.throughGateways) ReportConnected();
    } else if (!CarryOnWithOtherLinks()) {
        // The last link to give up may not be the real cause. If another was lost since the latest
        // bind, its reason is reported; SHUT_REASON_INSIDE means none was, and the connect error
        // stands.
        if (m_state.lastLoss != SHUT_REASON_INSIDE) return CloseSocket(m_state.lastLoss);
        ReportConnectFailed(error);
    }
}

void CMutilSocket::OnEventTCPSocketShut(TcpClientGroup&, ShutReason reason) {
    // Kept even when other links carry on, since they may fail later and OnEventTCPSocketLink then
    // reports this reason.
    m_state.lastLoss = reason;
    if (!CarryOnWithOtherLinks()) CloseSocket(reason);
}

// After a link has failed or closed. False when no other link gives hope.
bool CMutilSocket::CarryOnWithOtherLinks() {
    const auto anyLinkIs = [this](SocketStatus status) {
        return std::any_of(m_links.begin(), m_links.end(),
                           [status](const auto& link) { return link->GetSocketStatus() == status; });
    };
    // Connected links count even while the socket is ending, so one link can close while the
    // others still deliver.
    if (anyLinkIs(SOCKET_STATUS_CONNECT)) {
        for (const auto& link : m_links) link->ReconnectSoon();
        return true;
    }
    // With only connecting links left, a connected socket falls back to waiting. The next bind
    // then runs ReportConnected again, and the callback hears a second 0. An ending socket does
    // not wait for them.
    if (m_state.ending || !anyLinkIs(SOCKET_STATUS_WAIT)) return false;
    m_state.status = SOCKET_STATUS_WAIT;
    return true;
}

void CMutilSocket::ReportConnected() {
    m_state.status = SOCKET_STATUS_CONNECT;
    m_state.connectLimit.Stop();
    // Clears the maximum delay that an earlier failure or shutdown has left, until a heartbeat
    // answer measures a real one.
    m_fTimeDealy = 0;

    // What the callback sends, such as the logon, goes ahead of the first heartbeat.
    const uint32_t releases = m_releases;
    m_cbOnConnectResult(*this, 0);
    // A changed count means the callback has closed or replaced the connection, so the heartbeat
    // and its timers no longer belong here.
    if (releases == m_releases) SendHeartbeat();
}

void CMutilSocket::ReportConnectFailed(int error) {
    ReleaseResource();
    m_fTimeDealy = c_nMaxDealyTime;
    // Before the callback, so that a retry made from inside it already uses the next address.
    setup.pool.ToNext();
    m_cbOnConnectResult(*this, error);
}

void CMutilSocket::CloseSocket(ShutReason reason) {
    // Saved because the release resets it. GetSocketStatus would not do: it reads idle while the
    // socket is ending, and the shutdown would go unreported.
    const SocketStatus before = m_state.status;
    ReleaseResource();
    // An idle socket has nothing to report, so a second close is silent.
    if (before == SOCKET_STATUS_IDLE) return;

    m_fTimeDealy = c_nMaxDealyTime;
    if (before == SOCKET_STATUS_CONNECT) {
        m_cbOnSocketError(*this, reason);
    } else {
        m_cbOnConnectResult(*this, -reason);
    }
}

void CMutilSocket::ReleaseResource() {
    for (auto& link : m_links) {
        link->Release();
        m_releasedLinks.push_back(std::move(link));
    }
    m_links.clear();
    // Fresh state stops every timer, drops held messages and starts the numbering at 1 again.
    // Setup, callbacks and the measured time difference lie outside it and survive.
    m_state = {};
    ++m_releases;
}

void CMutilSocket::OnGatewayMessage(TcpClientGroup& link, const PacketInfo& packet) {
    // A refusal in ResultRegister3 or CloseConnect3 costs only the link it came on, while
    // ResultBind2, ResultRegister2 and CloseConnect2 end the whole connection. A payload too short
    // for its record is ignored.
    switch (packet.subId) {
        case SUB_GW_S_ResultBind3:
            if (const auto bind = Decode<CMD_GW_S_ResultBind3>(packet)) OnBind(link, *bind);
            break;
        case SUB_GW_S_ResultBind2:
            if (const auto bind = Decode<CMD_GW_S_ResultBind2>(packet); bind && bind->eError) {
                CloseSocket(SHUT_REASON_REMOTE);
            }
            break;
        case SUB_GW_S_ResultRegister3:
            if (const auto answer = Decode<CMD_GW_S_ResultRegister3>(packet); answer && answer->eResult) {
                link.CloseSocket(GatewayClose_RegisterFail3);
            }
            break;
        case SUB_GW_S_ResultRegister2:
            if (const auto answer = Decode<CMD_GW_S_ResultRegister2>(packet); answer && answer->eResult) {
                CloseSocket(GatewayClose_RegisterFail2);
            }
            break;
        case SUB_GW_S_CloseConnect3:
            if (const auto close = Decode<CMD_GW_S_CloseConnect3>(packet)) {
                link.CloseSocket(ToShutReason(close->eReason, GatewayClose_ServerClose3));
            }
            break;
        case SUB_GW_S_CloseConnect2:
            if (const auto close = Decode<CMD_GW_S_CloseConnect2>(packet)) OnConnectionEnded(link, close->eReason);
            break;
        case SUB_GW_S_HeartGateway2: link.OnPingAnswer(); break;
        default: break;
    }
}

void CMutilSocket::OnBind(TcpClientGroup& link, const CMD_GW_S_ResultBind3& bind) {
    if (bind.eError) return link.CloseSocket(SHUT_REASON_REMOTE);
    // A link that binds after the connection has ended is not registered, so it gets no traffic.
    if (m_state.ending) return;

    // The first bind names the connection, and every link registers under that name.
    ClientConnectKey& key = m_state.key;
    if (key.nIDSocketGateway3 == 0) {
        key.nIDSocketGateway3 = bind.nIDSocketGateway3;
        key.nIDSocketClient = bind.nIDSocketClient;
    }
    // The one field that differs between links: with gateways 7 and 9, both register under the
    // same two socket ids, but the first sends 7 here and the second 9.
    key.nIDGateway3 = link.GetSocketID();
    link.SendToGateway(SUB_GW_C_Register2, ByteArray(CMD_GW_C_Register2{.nKey = key}).value());
    // Follows the registration, because FastestLinks gives traffic to bound links and the callback
    // below may send at once.
    link.Bind();

    // A link works again, so earlier losses no longer explain a later failure.
    m_state.lastLoss = SHUT_REASON_INSIDE;
    // Only the first bind reports; later links join quietly.
    if (m_state.status != SOCKET_STATUS_CONNECT) ReportConnected();
}

// The other links stay a little longer, since the server's last messages may still be on them.
void CMutilSocket::OnConnectionEnded(TcpClientGroup& link, CloseConnectReason reason) {
    m_state.ending = true;
    // Start and not Restart, so the same notice on a second link two seconds later does not extend
    // the three seconds.
    m_state.endingLimit.Start();
    m_state.idleLimit.Stop();
    m_state.nextHeartbeat.Stop();
    // No answer can be counted on any more, and a heartbeat timeout would hide the real reason.
    m_state.heartbeatLimit.Stop();
    link.CloseSocket(ToShutReason(reason, GatewayClose_ServerClose2));
}

void CMutilSocket::Update() {
    m_releasedLinks.clear();
    // By index, because a callback may replace the links.
    for (size_t i = 0; i < m_links.size(); ++i) m_links[i]->Update();
    // Tests the raw status, since an ending socket must still deliver messages and run its closing
    // limit.
    if (m_state.status == SOCKET_STATUS_IDLE) return;
    // Before the timers, so that messages already due are handed on before a time limit can close
    // the socket.
    DoneBuffers();
    UpdateTimers();
}

void CMutilSocket::UpdateTimers() {
    const uint32_t now = SocketTime();
    // Each expiry returns at once, because CloseSocket has replaced the state and its callback may
    // have begun a new connection.
    if (m_state.connectLimit.Expire(now)) return CloseSocket(TimeOut_RetryConnect);
    for (size_t i = 0; i < m_links.size(); ++i) m_links[i]->UpdateTimers(now, !m_state.ending);
    // One second shorter than the heartbeat interval: a heartbeat sent at 100 must be answered
    // before 109, and the next goes out at 110. So two are never open at once.
    if (m_state.heartbeatLimit.Expire(now)) return CloseSocket(TimeOut_ReciveHeart);
    if (m_state.idleLimit.Expire(now)) return CloseSocket(TimeOut_ShortConnect);
    if (m_state.endingLimit.Expire(now)) return CloseSocket(SHUT_REASON_REMOTE);
    if (m_state.nextHeartbeat.Expire(now)) SendHeartbeat();
}

std::string CMutilSocket::GetAddress() const {
    if (m_state.throughGateways) return std::to_string(m_links.size()) + "Socket";
    return m_links.empty() ? "" : m_links.front()->Address().strAddress;
}

IPInfo CMutilSocket::GetIPInfo() const {
    // Three links give an nIP4 of 3, to match the "3Socket" of GetAddress.
    if (m_state.throughGateways) return {.nIP4 = static_cast<uint32_t>(m_links.size())};
    return m_links.empty() ? IPInfo() : m_links.front()->GetIPInfo();
}

uint16_t CMutilSocket::GetPort() const {
    return m_links.empty() ? 0 : m_links.front()->Address().nPort;
}

void CMutilSocket::AddTo(WireTally& tally) const {
    for (const auto& link : m_links) link->AddTo(tally);
}

}  // namespace tidehall
