#include "net/transport/tcp_connection.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <system_error>
#include <thread>

#include "net/protocol/frame.h"
#include "net/transport/socket_types.h"

namespace tidehall {
namespace {

constexpr size_t kReceiveBufferSize = 1 << 20;

bool IsNumericAddress(const std::string& host) {
    in6_addr parsed{};
    return inet_pton(AF_INET, host.c_str(), &parsed) == 1 || inet_pton(AF_INET6, host.c_str(), &parsed) == 1;
}

bool ShouldRetry(ssize_t result) {
    return result < 0 && (errno == EAGAIN || errno == EINTR);
}

// Also returns when the socket fails or is shut down, which is how a close wakes the threads.
void WaitFor(int socket, short event) {
    pollfd wanted{socket, event, 0};
    while (poll(&wanted, 1, -1) < 0 && errno == EINTR) continue;
}

// Never raises SIGPIPE, and never waits: the socket is non-blocking.
ssize_t SendSome(int socket, ByteView bytes) {
    return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

ByteView BytesOf(const auto& value) {
    return {reinterpret_cast<const uint8_t*>(&value), sizeof value};
}

union SocketAddress {
    sockaddr any;
    sockaddr_in v4;
    sockaddr_in6 v6;
};

SocketAddress AddressOf(int socket, int (*query)(int, sockaddr*, socklen_t*)) {
    SocketAddress address{.v6{}};
    socklen_t size = sizeof address;
    query(socket, &address.any, &size);
    return address;
}

}  // namespace

TcpConnection::TcpConnection(AddressInfo address, const LinkSettings& settings)
    : m_address(std::move(address)), m_settings(settings), m_lookingUp(!IsNumericAddress(m_address.strAddress)) {}

TcpConnection::~TcpConnection() {
    if (m_socket >= 0) close(m_socket);
}

void TcpConnection::Run() {
    ConnectResult result{.error = Connect()};
    std::thread sender;
    if (result.error == 0) {
        try {
            sender = std::thread(&TcpConnection::SendLoop, this);
            result = DescribeEnds();
        } catch (const std::system_error&) {
            result.error = kConnectErrorUnknown;
        }
    }
    {
        const std::lock_guard lock(m_mutex);
        m_news.connect = result;
        m_hasNews = true;
    }
    if (result.error != 0) return;
    ReceiveLoop();
    sender.join();
}

int TcpConnection::Connect() {
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const int lookup =
        getaddrinfo(m_address.strAddress.c_str(), std::to_string(m_address.nPort).c_str(), &wanted, &found);
    m_lookingUp = false;
    if (lookup != 0) return kConnectErrorUnknown;

    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);
    int error = kConnectErrorUnknown;
    for (const addrinfo* address = found; address && error != 0; address = address->ai_next)
        error = ConnectTo(*address);
    return error;
}

int TcpConnection::ConnectTo(const addrinfo& address) {
    {
        // Under the lock, so that a close either comes before the attempt or finds a socket to interrupt.
        const std::lock_guard lock(m_mutex);
        if (m_ended) return kConnectErrorUnknown;
        if (m_socket >= 0) close(m_socket);
        m_socket = socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_socket < 0) return kConnectErrorUnknown;
        const int on = 1;
        setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        if (connect(m_socket, address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS) return errno;
    }
    WaitFor(m_socket, POLLOUT);
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(m_socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : kConnectErrorUnknown;
}

TcpConnection::ConnectResult TcpConnection::DescribeEnds() const {
    const SocketAddress remote = AddressOf(m_socket, getpeername);
    const SocketAddress local = AddressOf(m_socket, getsockname);
    ConnectResult result;
    if (local.any.sa_family == AF_INET6) {
        result.remote.SetIPv6(BytesOf(remote.v6.sin6_addr));
        result.localPort = ntohs(local.v6.sin6_port);
    } else {
        result.remote.SetIPv4(BytesOf(remote.v4.sin_addr));
        result.localPort = ntohs(local.v4.sin_port);
    }
    return result;
}

void TcpConnection::ReceiveLoop() {
    // Not cleared, so that only the pages that are really used take memory.
    const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(kReceiveBufferSize);
    FrameParser parser(m_settings.byteMap);
    std::vector<PacketInfo> packets;
    while (!m_ended) {
        WaitFor(m_socket, POLLIN);
        const ssize_t received = recv(m_socket, buffer.get(), kReceiveBufferSize, 0);
        if (ShouldRetry(received)) continue;
        if (received < 1) break;
        const bool sound = parser.Feed({buffer.get(), static_cast<size_t>(received)}, packets);

        std::unique_lock lock(m_mutex);
        std::move(packets.begin(), packets.end(), std::back_inserter(m_news.packets));
        packets.clear();
        m_hasNews = true;
        if (!sound) break;
        m_news.bytesReceived += static_cast<size_t>(received);
        if (m_settings.receivePauseMs > 0) {
            m_wake.wait_for(lock, std::chrono::milliseconds(m_settings.receivePauseMs),
                            [this] { return m_ended.load(); });
        }
    }
    Fail();
}

void TcpConnection::SendLoop() {
    while (true) {
        Bytes batch;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_ended || !m_sendQueue.empty(); });
            if (m_ended) return;
            batch.swap(m_sendQueue);
        }
        if (!SendWhole(batch)) {
            // The receive thread first hands over what the peer sent last, and then fails the link.
            shutdown(m_socket, SHUT_RDWR);
            return;
        }
        m_unsentBytes -= batch.size();
    }
}

bool TcpConnection::SendWhole(ByteView bytes) {
    while (!bytes.empty()) {
        WaitFor(m_socket, POLLOUT);
        const ssize_t sent = SendSome(m_socket, bytes);
        if (ShouldRetry(sent)) continue;
        if (sent < 1) return false;
        bytes = bytes.subspan(static_cast<size_t>(sent));
    }
    return true;
}

size_t TcpConnection::Send(const PacketInfo& packet) {
    const std::optional<Bytes> frame = BuildFrame(packet, m_settings.byteMap);
    if (!frame) return 0;

    // While the send thread is idle the system gets the frame at once, so that a request made just before a close,
    // such as standing up, still goes out. What the system does not take is the thread's to wait for, or to fail on.
    ByteView rest = *frame;
    if (m_unsentBytes == 0) {
        if (const ssize_t sent = SendSome(m_socket, rest); sent > 0) rest = rest.subspan(static_cast<size_t>(sent));
    }
    if (!rest.empty()) {
        m_unsentBytes += rest.size();
        const std::lock_guard lock(m_mutex);
        m_sendQueue.insert(m_sendQueue.end(), rest.begin(), rest.end());
        m_wake.notify_all();
    }
    return frame->size();
}

TcpConnection::News TcpConnection::TakeNews() {
    if (!m_hasNews) return {};
    const std::lock_guard lock(m_mutex);
    m_hasNews = false;
    return std::exchange(m_news, {});
}

void TcpConnection::Fail() {
    Close();
    const std::lock_guard lock(m_mutex);
    m_news.failed = true;
    m_hasNews = true;
}

void TcpConnection::Close() {
    const std::lock_guard lock(m_mutex);
    m_ended = true;
    // The descriptor stays ours until the destructor: closed now, its number could be reused under a thread's feet.
    if (m_socket >= 0) shutdown(m_socket, SHUT_RDWR);
    m_wake.notify_all();
}

}  // namespace tidehall
