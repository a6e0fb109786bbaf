#include "practice/core/web_server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>

#include <future>

#include "practice/core/server.h"

namespace tidehall::practice {
namespace {

constexpr size_t kMostRequestsKept = 1000;

}  // namespace

// Listens on threads of its own, each of which waits for the main thread to answer its request.
class WebServer::Carrier {
public:
    struct Exchange {
        WebRequest request;
        std::promise<WebReply> reply;
    };

    Carrier() {
        m_http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        // A connection that is kept alive would hold a thread, and hold up the end.
        m_http.set_keep_alive_max_count(1);
        m_http.set_tcp_nodelay(true);
        // The default options would let another process share the port.
        m_http.set_socket_options([this](socket_t socket) { m_socket = socket; });
        m_http.Get(".*",
                   [this](const httplib::Request& request, httplib::Response& response) { Carry(request, response); });

        m_port = m_http.bind_to_any_port(kAddress);
        if (m_port < 0) throw std::runtime_error("The practice web server found no free port");
        // The library queues five connections. The client asks for more at once, such as a table's avatars, and a
        // connection beyond the queue waits a second before it tries again; listening anew lengthens the queue.
        ::listen(m_socket, kQueuedConnections);
        m_listening = std::async(std::launch::async, [this] { m_http.listen_after_bind(); });
    }

    ~Carrier() {
        {
            const std::lock_guard lock(m_mutex);
            m_ending = true;
        }
        for (Exchange& exchange : TakeWaiting()) exchange.reply.set_value(WebReply::Failure(WebReply::kUnavailable));
        // A stop that comes before the thread listens is lost.
        while (!m_http.is_running() && m_listening.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            continue;
        m_http.stop();
        m_listening.wait();
    }

    int Port() const { return m_port; }

    std::vector<Exchange> TakeWaiting() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_waiting, {});
    }

private:
    static constexpr size_t kThreads = 4;
    static constexpr int kQueuedConnections = 64;

    void Carry(const httplib::Request& request, httplib::Response& response) {
        const WebReply reply = Ask({request.path, {request.params.begin(), request.params.end()}});
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
    }

    WebReply Ask(WebRequest request) {
        std::unique_lock lock(m_mutex);
        if (m_ending) return WebReply::Failure(WebReply::kUnavailable);
        std::future<WebReply> reply = m_waiting.emplace_back(Exchange{std::move(request)}).reply.get_future();
        lock.unlock();
        return reply.get();
    }

    httplib::Server m_http;
    socket_t m_socket = -1;
    int m_port;
    std::mutex m_mutex;
    std::vector<Exchange> m_waiting;
    bool m_ending = false;
    std::future<void> m_listening;
};

std::string WebRequest::Query(const std::string& name) const {
    const auto found = query.find(name);
    return found == query.end() ? "" : found->second;
}

WebServer::WebServer() : m_carrier(std::make_unique<Carrier>()) {}

WebServer::~WebServer() = default;

std::string WebServer::Url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", kAddress, m_carrier->Port(), path);
}

void WebServer::Poll() {
    for (Carrier::Exchange& exchange : m_carrier->TakeWaiting()) exchange.reply.set_value(Answer(exchange.request));
}

WebReply WebServer::Answer(const WebRequest& request) {
    if (m_requests.size() == kMostRequestsKept) m_requests.pop_front();
    m_requests.push_back(request);
    for (const auto& [prefix, status] : m_refused) {
        if (request.path.starts_with(prefix)) return WebReply::Failure(status);
    }

    WebReply reply = WebReply::Failure();
    // Backwards, so that a folder comes after all that lies in it.
    for (auto entry = m_pages.rbegin(); entry != m_pages.rend(); ++entry) {
        const auto& [path, page] = *entry;
        if (page && (path.ends_with('/') ? request.path.starts_with(path) : request.path == path)) {
            page(request, reply);
            break;
        }
    }
    return reply;
}

}  // namespace tidehall::practice
