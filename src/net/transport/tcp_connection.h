// One TCP connection and the work of its two threads. It serves a single connect and is never reused, so a thread
// that outlives the connection's close cannot touch a later one.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "net/protocol/packet_info.h"
#include "net/transport/ip_info.h"
#include "net/transport/link_settings.h"

struct addrinfo;

namespace tidehall {

class TcpConnection {
public:
    struct ConnectResult {
        int error = 0;
        IPInfo remote;
        uint16_t localPort = 0;
    };

    // What has happened since the main thread last asked.
    struct News {
        std::optional<ConnectResult> connect;
        std::vector<PacketInfo> packets;
        uint64_t bytesReceived = 0;
        bool failed = false;
    };

    TcpConnection(AddressInfo address, const LinkSettings& settings);
    ~TcpConnection();

    // The receive thread: connects, starts the send thread, and receives until the connection fails or is closed.
    void Run();

    // The rest is for the main thread, and none of it waits for the network.
    News TakeNews();
    // Only once connected. Returns the length of the frame; 0 if the message makes none.
    size_t Send(const PacketInfo& packet);
    void Close();
    // A name look-up cannot be interrupted, so its thread may take long to end.
    bool IsLookingUpName() const { return m_lookingUp; }

private:
    int Connect();
    int ConnectTo(const addrinfo& address);
    ConnectResult DescribeEnds() const;
    void ReceiveLoop();
    void SendLoop();
    bool SendWhole(ByteView bytes);
    void Fail();

    const AddressInfo m_address;
    const LinkSettings m_settings;
    std::atomic<bool> m_lookingUp;
    std::atomic<bool> m_ended = false;
    std::atomic<bool> m_hasNews = false;
    std::atomic<size_t> m_unsentBytes = 0;

    std::mutex m_mutex;  // guards all below; the socket no longer changes once it is connected
    std::condition_variable m_wake;
    int m_socket = -1;
    Bytes m_sendQueue;
    News m_news;
};

}  // namespace tidehall
