// The hall or one room server: its gateways and direct port, its sessions, and the handlers of their requests.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/handle.h"
#include "net/protocol/commands.h"
#include "net/protocol/handler_traits.h"
#include "practice/core/faults.h"
#include "practice/core/session.h"

namespace tidehall {
class WireTally;
}

namespace tidehall::practice {

class Listener;
class Network;

class Service {
public:
    Service(Network& network, std::string name, int gateways);
    ~Service();

    const std::string& Name() const { return m_name; }
    std::vector<uint16_t> GatewayPorts() const;
    uint16_t DirectPort() const;

    // hall.On(this, MDM_GP_CUSTOM, SUB_Request, &Shop::OnRequest);
    // The handler, a member function or a lambda, takes a Session& and then a record, a ByteView or nothing more.
    // It ends with its owner. A key has one handler: the latest.
    template <class T, class F>
    void On(T* owner, CommandId main, CommandId sub, F handler) {
        m_handlers.insert_or_assign({main, sub}, Handler(owner, DecodingHandler<Session&>(owner, std::move(handler))));
    }

    // The open ones, the oldest first.
    std::vector<Handle<Session>> Sessions() const;

    // To every open session. The content is a record, a ByteView or nothing.
    void Broadcast(CommandId main, CommandId sub, const auto&... content) {
        for (const Handle<Session>& session : Sessions()) session->Send(main, sub, content...);
    }

    // Whether one of its handlers is running.
    bool IsServing() const { return m_isServing; }

    // Whichever side closed it. Its handles empty right afterwards.
    CallbackList<Session&> OnSessionEnded;

    // The rest is for tests.

    // As On, but it stands in front of the feature's handler until Restore or its owner's end.
    template <class T, class F>
    void Intercept(T* owner, CommandId main, CommandId sub, F handler) {
        m_intercepts.insert_or_assign({main, sub},
                                      Handler(owner, DecodingHandler<Session&>(owner, std::move(handler))));
    }
    // Leaves these requests unanswered until Restore.
    void Refuse(CommandId main, CommandId sub);
    void Restore(CommandId main, CommandId sub) { m_intercepts.erase({main, sub}); }

    // Drops links without a word: all of them, or those of one gateway (counted from 0).
    void CutLinks();
    void CutLinks(size_t gateway);
    // Cuts the links and refuses new ones until Start, keeping the ports.
    void Stop();
    void Start();

    // The latest requests, once each and in order, without the gateways' messages and heartbeats.
    const std::deque<PacketInfo>& Requests() const { return m_requests; }
    size_t CountRequests(CommandId main, CommandId sub) const;
    void ClearRequests() { m_requests.clear(); }

    template <Packet Record>
    std::vector<Record> Requests(CommandId main, CommandId sub) const {
        std::vector<Record> records;
        for (const PacketInfo& request : m_requests) {
            if (request.Key() == MessageKey(main, sub)) records.push_back(Deserialize<Record>(request.data));
        }
        return records;
    }

    Faults faults;

private:
    friend class Server;
    using Handler = Callback<Session&, ByteView>;
    // The two ids of the bind that the client chose.
    using ConnectKey = std::pair<uint32_t, uint32_t>;

    struct Peer {
        std::shared_ptr<Link> link;
        Handle<Session> session;
    };

    void Accept(std::shared_ptr<Link> link, bool direct);
    void Receive(Peer& peer, PacketInfo packet);
    void ReceiveAtGateway(Peer& peer, const PacketInfo& packet);
    void Register(Peer& peer, const ClientConnectKey& key);
    Session& OpenSession(bool direct);
    void Serve(Session& session, PacketInfo request);
    void EndPoll();
    void AddTo(WireTally& tally) const;

    std::string m_name;
    Owner m_refusals;
    std::vector<std::unique_ptr<Listener>> m_listeners;  // the gateways, then the direct port
    std::vector<std::unique_ptr<Peer>> m_peers;
    std::vector<std::unique_ptr<Session>> m_sessions;
    std::map<ConnectKey, Handle<Session>> m_sessionsByKey;
    uint32_t m_binds = 0;
    bool m_isServing = false;
    std::map<MessageKey, Handler> m_handlers;
    std::map<MessageKey, Handler> m_intercepts;
    std::deque<PacketInfo> m_requests;
};

}  // namespace tidehall::practice
