/*
 * Turns the packets of a server's links into calls of request handlers, and keeps the sessions
 * they belong to. A link on the direct port gets a session at once; one on a gateway is told its
 * bind ids and then registers with a key, and links with the same key share a session. Receive
 * passes packets through the session's sequencing, and Serve records them and picks the handler.
 * While the service lives, sessions and peers are removed only in EndPoll, so references to them
 * stay valid while a handler runs, even if it closes them.
 */
#include "practice/core/service.h"

#include <algorithm>

#include "base/log.h"
#include "practice/core/network.h"

namespace tidehall::practice {
namespace {

constexpr size_t kMostRequestsKept = 50000;

}  // namespace

Service::Service(Network& network, std::string name, int gateways) : m_name(std::move(name)) {
    // Runs once more than there are gateways: with 3, listeners 0 to 2 are gateways and listener 3
    // is the direct port.
    for (int i = 0; i <= gateways; ++i) {
        const bool direct = i == gateways;
        m_listeners.push_back(network.Listen([this, direct](auto link) { Accept(std::move(link), direct); }));
    }
}

Service::~Service() {
    // A pending read can keep a link alive longer than this service, with a callback that points
    // here. Once closed, the link no longer calls it.
    CutLinks();
}

std::vector<uint16_t> Service::GatewayPorts() const {
    std::vector<uint16_t> ports;
    for (size_t i = 0; i + 1 < m_listeners.size(); ++i) ports.push_back(m_listeners[i]->Port());
    return ports;
}

uint16_t Service::DirectPort() const {
    return m_listeners.back()->Port();
}

std::vector<Handle<Session>> Service::Sessions() const {
    std::vector<Handle<Session>> open;
    for (const auto& session : m_sessions) {
        if (session->IsOpen()) open.emplace_back(*session);
    }
    return open;
}

void Service::Accept(std::shared_ptr<Link> link, bool direct) {
    // The read callback keeps a reference to the peer, so each peer has its own allocation, which
    // stays put when m_peers grows.
    Peer& peer = *m_peers.emplace_back(std::make_unique<Peer>(Peer{link}));
    link->Read([this, &peer](PacketInfo packet) { Receive(peer, std::move(packet)); });
    if (direct) {
        peer.session = OpenSession(true);
        peer.session->m_links.push_back(link);
    } else if (!faults.silent) {
        const CMD_GW_S_ResultBind3 bind{.nIDSocketGateway3 = link->ServerPort(), .nIDSocketClient = ++m_binds};
        SendGatewayMessage(*link, SUB_GW_S_ResultBind3, bind);
    }
}

Session& Service::OpenSession(bool direct) {
    return *m_sessions.emplace_back(new Session(faults, direct));
}

void Service::Receive(Peer& peer, PacketInfo packet) {
    if (packet.mainId == MDM_GW_GatewayServer) return ReceiveAtGateway(peer, packet);
    // Until a gateway link has registered, anything but gateway messages is dropped.
    if (!peer.session) return;
    for (PacketInfo& request : peer.session->Sequence(std::move(packet))) {
        if (peer.session->IsOpen()) Serve(*peer.session, std::move(request));
    }
}

void Service::ReceiveAtGateway(Peer& peer, const PacketInfo& packet) {
    // A link that has a session keeps it; a second register on the same link is ignored.
    if (packet.subId == SUB_GW_C_Register2 && !peer.session) {
        Register(peer, Deserialize<CMD_GW_C_Register2>(packet.data).nKey);
    } else if (packet.subId == SUB_GW_C_HeartGateway2 && !faults.silent && !faults.ignorePings) {
        SendGatewayMessage(*peer.link, SUB_GW_S_HeartGateway2);
    }
}

void Service::Register(Peer& peer, const ClientConnectKey& key) {
    // Keys are never erased, so one whose session has ended is still recognised and refused. A
    // known key with an open session adds this link to that session.
    const auto [entry, isNew] = m_sessionsByKey.try_emplace({key.nIDSocketGateway3, key.nIDSocketClient});
    Handle<Session>& session = entry->second;
    if (isNew) session = OpenSession(false);

    // An ended session is not begun again: the client would take its new numbers for duplicates.
    if (!isNew && !(session && session->IsOpen())) {
        const CMD_GW_S_ResultRegister2 refusal{.eResult = GatewayErrorType_UnExistSocket};
        return SendGatewayMessage(*peer.link, SUB_GW_S_ResultRegister2, refusal);
    }
    peer.session = session;
    // Without this, a client that reconnects would leave its dead links in the list.
    std::erase_if(session->m_links, [](const auto& link) { return !link->IsOpen(); });
    session->m_links.push_back(peer.link);
    if (!faults.silent) SendGatewayMessage(*peer.link, SUB_GW_S_ResultRegister3, CMD_GW_S_ResultRegister3{});
}

void Service::Serve(Session& session, PacketInfo request) {
    // Heartbeats are dealt with before the recording, which keeps them out of m_requests.
    if (request.Key() == MessageKey(MDM_CS_Platform, SUB_CS_C_HeartLogic)) {
        if (!faults.ignoreHeartbeats) session.Send(MDM_CS_Platform, SUB_CS_S_HeartLogic);
        return;
    }
    if (m_requests.size() == kMostRequestsKept) m_requests.pop_front();
    m_requests.push_back(request);
    if (faults.silent) return;

    // Intercepts are looked up first. An entry whose callback is empty is passed over, so the
    // request falls through to the next table.
    for (const auto* table : {&m_intercepts, &m_handlers}) {
        const auto found = table->find(request.Key());
        if (found == table->end() || !found->second) continue;
        m_isServing = true;
        found->second(session, request.data);
        m_isServing = false;
        return;
    }
    Log::Info("Practice service {} has no handler for {}/{}", m_name, request.mainId, request.subId);
}

void Service::EndPoll() {
    // A listener may close other sessions, hence the search from the start each time.
    const auto hasEnded = [](const auto& session) { return !session->IsOpen(); };
    while (true) {
        const auto found = std::find_if(m_sessions.begin(), m_sessions.end(), hasEnded);
        if (found == m_sessions.end()) break;
        // Taken out of the list before the callback, so listeners no longer find it in Sessions,
        // yet it lives until the end of this pass.
        const std::unique_ptr<Session> ended = std::move(*found);
        m_sessions.erase(found);
        OnSessionEnded(*ended);
    }
    for (const auto& session : m_sessions) session->SendHeldBack();
    std::erase_if(m_peers, [](const auto& peer) { return !peer->link->IsOpen(); });
}

void Service::AddTo(WireTally& tally) const {
    for (const auto& peer : m_peers) peer->link->AddTo(tally);
    for (const auto& session : m_sessions) {
        // A closed session that EndPoll has yet to remove, or one with messages held back, still
        // has work to do.
        if (!session->IsOpen() || !session->m_heldBack.empty()) tally.MarkBusy();
    }
}

void Service::Refuse(CommandId main, CommandId sub) {
    // The empty handler answers nothing, but Serve has recorded the request by then. m_refusals
    // belongs to the service, so the refusal can last as long as the service does.
    Intercept(&m_refusals, main, sub, [](Session&) {});
}

void Service::CutLinks() {
    for (const auto& peer : m_peers) peer->link->Close();
}

void Service::CutLinks(size_t gateway) {
    // Throws std::out_of_range for a number that is no gateway. The direct port is not in this
    // list, so its links are left alone.
    const uint16_t port = GatewayPorts().at(gateway);
    for (const auto& peer : m_peers) {
        if (peer->link->ServerPort() == port) peer->link->Close();
    }
}

void Service::Stop() {
    for (const auto& listener : m_listeners) listener->SetListening(false);
    CutLinks();
}

void Service::Start() {
    for (const auto& listener : m_listeners) listener->SetListening(true);
}

// Counts only what is still kept: beyond 50000 requests the oldest are gone, and ClearRequests
// starts again from none.
size_t Service::CountRequests(CommandId main, CommandId sub) const {
    const MessageKey key(main, sub);
    return std::count_if(m_requests.begin(), m_requests.end(),
                         [key](const auto& request) { return request.Key() == key; });
}

}  // namespace tidehall::practice
