// The practice server's sockets, all served from Poll without waiting. Features have no need of this file.
#pragma once

#include <functional>
#include <memory>

#include "net/protocol/byte_map.h"
#include "net/protocol/gateway_messages.h"
#include "net/protocol/packet_info.h"
#include "net/protocol/wire_tally.h"

namespace tidehall::practice {

// The server's end of one TCP connection.
class Link {
public:
    virtual ~Link() = default;

    // Starts reading. Nothing is heard once the link has closed.
    virtual void Read(std::function<void(PacketInfo)> onPacket) = 0;
    virtual void Send(const PacketInfo& packet, bool spoilCheckCode = false) = 0;
    virtual void SendRaw(ByteView bytes) = 0;
    virtual void Close() = 0;

    virtual bool IsOpen() const = 0;
    virtual uint16_t ServerPort() const = 0;
    virtual void AddTo(WireTally& tally) const = 0;
};

// A main 300 message, which takes no sequence number.
inline void SendGatewayMessage(Link& link, uint16_t sub, ByteView payload = {}) {
    link.Send(MakePacket({MDM_GW_GatewayServer, sub}, sub, payload));
}

template <Packet Record>
void SendGatewayMessage(Link& link, uint16_t sub, const Record& record) {
    SendGatewayMessage(link, sub, ByteArray(record).value());
}

// One free port of the loopback address.
class Listener {
public:
    virtual ~Listener() = default;

    virtual uint16_t Port() const = 0;
    // While it is off, connects are refused and the port stays ours.
    virtual void SetListening(bool on) = 0;
};

class Network {
public:
    explicit Network(const ByteMap& map);
    ~Network();

    const ByteMap& GetByteMap() const { return m_map; }
    std::unique_ptr<Listener> Listen(std::function<void(std::shared_ptr<Link>)> onAccept);
    void Poll();

private:
    struct Context;

    ByteMap m_map;
    std::unique_ptr<Context> m_context;
};

}  // namespace tidehall::practice
