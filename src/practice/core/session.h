// One client's connection to a service, over however many links. Keep it as a Handle<Session>.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "base/owner.h"
#include "net/protocol/gateway_messages.h"
#include "net/protocol/packet_info.h"

namespace tidehall::practice {

class Link;
struct Faults;

class Session : public Owner {
public:
    // Sending on a session that is no longer open does nothing.
    template <Packet Record>
    void Send(CommandId main, CommandId sub, const Record& record) {
        if (const auto bytes = ByteArray(record)) Send(main, sub, ByteView(*bytes));
    }
    void Send(CommandId main, CommandId sub, ByteView payload = {});

    // What was sent before still arrives. Service::OnSessionEnded follows at the end of a poll, never from in here.
    void Close(CloseConnectReason reason = CloseConnectReason_ServerClose);
    bool IsOpen() const;

    // For tests: bytes on every link, with no frame around them.
    void SendRaw(ByteView bytes);
    // For tests: a main 300 message on the oldest link.
    void SendFromGateway(CommandId sub, ByteView payload);

    // Who this is, once a logon has said so; else 0.
    uint32_t userId = 0;

private:
    friend class Service;

    Session(Faults& faults, bool direct) : m_faults(faults), m_direct(direct) {}

    void Transmit(const PacketInfo& packet);
    void SendHeldBack();
    // The requests that this arrival makes due, in order.
    std::vector<PacketInfo> Sequence(PacketInfo packet);

    Faults& m_faults;
    bool m_direct;
    std::vector<std::shared_ptr<Link>> m_links;
    uint32_t m_nextToSend = 0;
    uint32_t m_nextToHandle = 1;
    std::map<uint32_t, PacketInfo> m_early;
    std::vector<PacketInfo> m_heldBack;
};

}  // namespace tidehall::practice
