/*
 * Tests the practice server's web side over real loopback connections, and its timers on a virtual
 * clock. Handlers and timers run inside Poll, on the thread that calls it, so a test that wants an
 * answer must keep polling while a client waits elsewhere. Handlers and timers belong to an Owner
 * and stop when its life ends or is renewed.
 */
#include "practice/core/server.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "base/clock.h"

namespace tidehall::practice {
namespace {

// The body of a good answer, else its status.
std::string Download(const std::string& site, const std::string& path) {
    const httplib::Result result = httplib::Client(site).Get(path);
    // Without a response there is no status to give, as when the connection was broken off.
    if (!result) return "no answer";
    return result->status == WebReply::kOk ? result->body : std::to_string(result->status);
}

// Download blocks until it is answered, so it runs on a thread of its own while this one polls.
// Called directly, it would wait for a Poll that never comes.
std::string Fetch(Server& server, const std::string& path) {
    auto answer = std::async(std::launch::async, Download, server.Web().Url(), path);
    while (answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) server.Poll();
    return answer.get();
}

TEST(PracticeWeb, ServesTheLongestLivingMatchOnTheMainThread) {
    Server server;
    Owner site, special;
    server.Web().Get(&site, "/files/", [main = std::this_thread::get_id()](const WebRequest& request) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        return WebReply{request.path + request.Query("v")};
    });
    server.Web().Get(&special, "/files/a", [](const WebRequest&) { return WebReply{"special"}; });

    // The path "/files/a" fits both handlers and the longer one wins. "/files/ab" is not taken by
    // "/files/a", since only a handler ending in "/" takes what lies below it.
    EXPECT_EQ(Fetch(server, "/files/a"), "special");
    EXPECT_EQ(Fetch(server, "/files/ab?v=2"), "/files/ab2");
    EXPECT_EQ(Fetch(server, "/other"), "404");
    special.EndLife();
    server.Stop();
    // A stopped server still answers, and the handler of the living owner is there again after
    // Start.
    EXPECT_EQ(Fetch(server, "/files/a"), "503");
    server.Start();
    EXPECT_EQ(Fetch(server, "/files/a"), "/files/a");
}

TEST(PracticeWeb, EndsWhileARequestWaits) {
    auto server = std::make_unique<Server>();
    auto answer = std::async(std::launch::async, Download, server->Web().Url(), "/");
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    // Nothing has polled, so the client is still waiting. The destructor must let it go, or the
    // get below would hang.
    server.reset();
    EXPECT_THAT(answer.get(), testing::AnyOf("503", "no answer"));
}

// The client opens a connection for each avatar of a table at once. A connection that found the queue of connections
// full would try again only after a second.
TEST(PracticeWeb, TakesManyConnectionsAtOnce) {
    constexpr int kConnections = 24;
    // Less than the second after which a connection is tried again, so a retry cannot pass for a
    // success.
    constexpr int kPatienceMs = 500;
    Server server;
    const std::string url = server.Web().Url();
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<pollfd> sockets;
    for (int i = 0; i < kConnections; ++i) {
        // Non-blocking, so that connect returns at once and the 24 attempts overlap.
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ASSERT_GE(socket, 0);
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        sockets.push_back({.fd = socket, .events = POLLOUT});
    }
    const double deadline = Clock::Current().Monotonic() + kPatienceMs / 1000.0;
    std::vector<pollfd> waiting = sockets;
    while (!waiting.empty() && Clock::Current().Monotonic() < deadline) {
        ::poll(waiting.data(), waiting.size(), kPatienceMs);
        // A failed connection also sets revents and leaves the list. SO_ERROR below tells it from
        // a good one.
        std::erase_if(waiting, [](const pollfd& socket) { return socket.revents != 0; });
    }
    EXPECT_EQ(waiting.size(), 0u) << "connections still waiting";
    for (const pollfd& socket : sockets) {
        int error = -1;
        socklen_t size = sizeof error;
        ::getsockopt(socket.fd, SOL_SOCKET, SO_ERROR, &error, &size);
        EXPECT_EQ(error, 0);
        ::close(socket.fd);
    }
}

TEST(PracticeTimers, RunInOrderAndEndWithTheirOwner) {
    VirtualClock clock;
    Server server;
    Owner game, round;
    std::string heard;
    server.Every(&round, 2, [&] { heard += 'e'; });
    server.After(&game, 1.5, [&] { heard += 'a'; });
    server.After(&game, 5.5, [&] { round.RenewLife(); });
    // At second 2 both timers are due in one Poll, and 'a', due at 1.5, runs before 'e', due at 2,
    // though it was added later. At second 6 the renewal due at 5.5 comes first and ends the
    // repeating timer, so no third 'e' is heard.
    for (int second = 1; second <= 8; ++second) {
        clock.Advance(1);
        server.Poll();
        heard += '.';
    }
    EXPECT_EQ(heard, ".ae..e.....");
}

}  // namespace
}  // namespace tidehall::practice
