/*
 * Carries TCP traffic on the loopback address over non-blocking Asio sockets. A listener hands
 * each accepted connection on as a link. The link feeds what it reads to a frame parser and passes
 * the packets to its callback, while sends are framed, queued and written as far as the socket
 * takes them. Completion handlers run only inside Network::Poll, on one io_context that the
 * Network owns, so listeners must be destroyed before it.
 */
#include "practice/core/network.h"

// Only the main thread comes here, so Asio needs no locks, nor the fences that the thread sanitizer cannot follow.
#define ASIO_DISABLE_THREADS
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>

#include "base/log.h"
#include "base/owner.h"
#include "net/protocol/frame.h"

namespace tidehall::practice {
namespace {

using asio::ip::tcp;

// Each pending read or wait holds a shared_ptr to the link, which keeps it alive until that
// operation completes. The link must therefore be owned by a shared_ptr before Read or SendRaw is
// called.
class AsioLink final : public Link, public std::enable_shared_from_this<AsioLink> {
public:
    AsioLink(tcp::socket socket, uint16_t clientPort, uint16_t serverPort, const ByteMap& map)
        : m_socket(std::move(socket)), m_clientPort(clientPort), m_serverPort(serverPort), m_map(map), m_parser(map) {
        asio::error_code ignored;
        m_socket.non_blocking(true, ignored);
        m_socket.set_option(tcp::no_delay(true), ignored);
    }

    void Read(std::function<void(PacketInfo)> onPacket) override {
        m_onPacket = std::move(onPacket);
        ReadMore();
    }

    void Send(const PacketInfo& packet, bool spoilCheckCode) override {
        std::optional<Bytes> frame = BuildFrame(packet, m_map);
        if (!frame) return;
        // The byte wraps from 255 to 0, so it always differs from the right one.
        if (spoilCheckCode) ++(*frame)[kCheckCodeAt];
        SendRaw(*frame);
    }

    void SendRaw(ByteView bytes) override {
        if (!IsOpen()) return;
        // Bytes left over from an earlier write already have a wait pending that will flush them.
        // New bytes then only join the queue, which keeps the order and avoids a second wait.
        const bool waitingForRoom = !m_unsent.empty();
        m_unsent.insert(m_unsent.end(), bytes.begin(), bytes.end());
        // Counted when queued, even if the socket has not taken them yet.
        m_bytesSent += bytes.size();
        if (!waitingForRoom) Flush();
    }

    void Close() override {
        asio::error_code ignored;
        m_socket.close(ignored);
    }

    bool IsOpen() const override { return m_socket.is_open(); }
    uint16_t ServerPort() const override { return m_serverPort; }

    void AddTo(WireTally& tally) const override {
        if (IsOpen()) tally.AddLink(m_clientPort, m_serverPort, m_bytesSent, m_bytesTaken);
    }

private:
    static constexpr size_t kCheckCodeAt = 1;

    void ReadMore() {
        m_socket.async_read_some(asio::buffer(m_buffer),
                                 [self = shared_from_this()](asio::error_code error, size_t size) {
                                     // An error or an unsound stream closes the link. The packet
                                     // callback can close it too, so IsOpen is asked again before
                                     // the next read.
                                     if (error || !self->Take(size)) self->Close();
                                     if (self->IsOpen()) self->ReadMore();
                                 });
    }

    bool Take(size_t size) {
        m_bytesTaken += size;
        std::vector<PacketInfo> packets;
        const bool sound = m_parser.Feed({m_buffer.data(), size}, packets);
        // Packets that Feed has put out are delivered even when it reports the stream unsound. A
        // callback may close the link, and then the rest of the batch is dropped.
        for (PacketInfo& packet : packets) {
            if (IsOpen()) m_onPacket(std::move(packet));
        }
        return sound;
    }

    // A write that fails leaves the closing to the reader, which first takes the client's last requests.
    void Flush() {
        asio::error_code error;
        const size_t written = m_socket.write_some(asio::buffer(m_unsent), error);
        // A full socket is no failure: nothing was written and the whole queue stays. If 6'000 of
        // 10'000 bytes are written, the other 4'000 remain and the wait for room calls Flush
        // again.
        if (error && error != asio::error::would_block) return m_unsent.clear();
        m_unsent.erase(m_unsent.begin(), m_unsent.begin() + static_cast<ptrdiff_t>(written));
        if (m_unsent.empty()) return;
        m_socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](asio::error_code) { self->Flush(); });
    }

    tcp::socket m_socket;
    uint16_t m_clientPort;
    uint16_t m_serverPort;
    ByteMap m_map;
    FrameParser m_parser;
    std::function<void(PacketInfo)> m_onPacket;
    std::array<uint8_t, SOCKET_TCP_BUFFER> m_buffer;
    Bytes m_unsent;
    uint64_t m_bytesSent = 0;
    uint64_t m_bytesTaken = 0;
};

class AsioListener final : public Listener {
public:
    AsioListener(asio::io_context& io, const ByteMap& map, std::function<void(std::shared_ptr<Link>)> onAccept)
        : m_acceptor(io), m_map(map), m_onAccept(std::move(onAccept)) {
        Bind();
        SetListening(true);
    }

    uint16_t Port() const override { return m_port; }

    void SetListening(bool on) override {
        if (std::exchange(m_listening, on) == on) return;
        if (on) {
            m_acceptor.listen();
            AcceptMore();
        } else {
            // Ends the life that the pending accept holds before close aborts it, so its handler
            // returns without logging an error or starting a second chain of accepts. Binding
            // again without listening keeps the port reserved while connects are refused.
            m_accepts.RenewLife();
            m_acceptor.close();
            Bind();
        }
    }

private:
    // The first time, m_port is 0 and the system picks a free port; later calls bind that same
    // one. reuse_address lets this succeed while old connections on the port linger.
    void Bind() {
        m_acceptor.open(tcp::v4());
        m_acceptor.set_option(tcp::acceptor::reuse_address(true));
        m_acceptor.bind({asio::ip::address_v4::loopback(), m_port});
        m_port = m_acceptor.local_endpoint().port();
    }

    void AcceptMore() {
        m_acceptor.async_accept(m_client, [this, life = m_accepts.Life()](asio::error_code error, tcp::socket socket) {
            // Comes before any use of this, because the listener may be gone by the time an
            // aborted accept reports.
            if (!life.IsAlive()) return;
            if (error)
                return Log::Error("The practice server takes no more links on port {}: {}", m_port, error.message());
            // The next accept overwrites m_client, so its port is read before AcceptMore.
            m_onAccept(std::make_shared<AsioLink>(std::move(socket), m_client.port(), m_port, m_map));
            AcceptMore();
        });
    }

    tcp::acceptor m_acceptor;
    ByteMap m_map;
    std::function<void(std::shared_ptr<Link>)> m_onAccept;
    tcp::endpoint m_client;
    uint16_t m_port = 0;
    bool m_listening = false;
    Owner m_accepts;
};

}  // namespace

struct Network::Context {
    asio::io_context io{1};
};

Network::Network(const ByteMap& map) : m_map(map), m_context(std::make_unique<Context>()) {}

// Defined here because Context is incomplete in the header, where unique_ptr could not delete it.
Network::~Network() = default;

std::unique_ptr<Listener> Network::Listen(std::function<void(std::shared_ptr<Link>)> onAccept) {
    return std::make_unique<AsioListener>(m_context->io, m_map, std::move(onAccept));
}

void Network::Poll() {
    m_context->io.restart();  // it stops by itself when no port is listening
    m_context->io.poll();
}

}  // namespace tidehall::practice
