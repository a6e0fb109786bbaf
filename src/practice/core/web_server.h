// The practice web pages. Its threads only carry bytes: every page is made on the main thread, inside Server::Poll.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "base/callback.h"

namespace tidehall::practice {

struct WebRequest {
    // Decoded, and from outside: check it with StaysInsideFolder before it names a file.
    std::string path;
    std::map<std::string, std::string> query;

    // Empty when it is missing.
    std::string Query(const std::string& name) const;
};

struct WebReply {
    static constexpr int kOk = 200;
    static constexpr int kNotFound = 404;
    static constexpr int kUnavailable = 503;

    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    int status = kOk;

    static WebReply Failure(int status = kNotFound) { return {.status = status}; }
};

class WebServer {
public:
    WebServer();
    ~WebServer();

    // "http://127.0.0.1:PORT" and the path.
    std::string Url(const std::string& path = "") const;

    // web.Get(this, "/update.html", &Updates::Page), where the page is WebReply(const WebRequest&).
    // A path that ends in a slash serves all below it, and the longest match wins. The page ends with its owner.
    template <class T, class F>
    void Get(T* owner, std::string path, F page) {
        const auto fill = [=](const WebRequest& request, WebReply& reply) mutable {
            if constexpr (std::is_member_function_pointer_v<F>) {
                reply = (owner->*page)(request);
            } else {
                reply = page(request);
            }
        };
        m_pages.insert_or_assign(std::move(path), Page(owner, fill));
    }

    // For tests: every path that begins so fails until Restore.
    void Refuse(const std::string& prefix, int status = WebReply::kUnavailable) { m_refused[prefix] = status; }
    void Restore(const std::string& prefix) { m_refused.erase(prefix); }
    // For tests: the latest that was asked for, in order.
    const std::deque<WebRequest>& Requests() const { return m_requests; }

private:
    friend class Server;
    using Page = Callback<const WebRequest&, WebReply&>;
    class Carrier;

    void Poll();
    WebReply Answer(const WebRequest& request);

    std::unique_ptr<Carrier> m_carrier;
    std::map<std::string, Page> m_pages;
    std::map<std::string, int> m_refused;
    std::deque<WebRequest> m_requests;
};

}  // namespace tidehall::practice
