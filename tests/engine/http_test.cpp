/*
 * Runs the HTTP client against a real server on a loopback port and checks the answers its
 * callback stores. The fixture starts the server on a second thread, while the tests drive the
 * client by hand. Start issues a request and returns; Fetch also polls until nothing is pending
 * and hands back the stored answer. Failures come back as answers with an error, not as
 * exceptions.
 */
#include "engine/platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>
#include <thread>

#include "base/clock.h"

namespace tidehall {
namespace {

class HttpTest : public testing::Test, public Owner {
protected:
    HttpTest() {
        m_server.Get("/echo/(.*)",
                     [](const auto& request, auto& reply) { reply.set_content(request.matches.str(1), "text/plain"); });
        m_server.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/echo/there"); });
        m_server.Get("/to-file", [](const auto&, auto& reply) { reply.set_redirect("file:///etc/passwd"); });
        // Binding before the thread starts makes the chosen port known here, and a free port
        // avoids clashes with other programs.
        m_site = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
        m_thread = std::jthread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~HttpTest() override {
        DestroySingletions();
        // Without this, m_thread would wait for ever when its destructor joins.
        m_server.stop();
    }

    void Start(const std::string& url, HttpOptions options = {}) {
        // An answer left from an earlier request must not pass for this one.
        m_answer.reset();
        m_http.Get(url, {this, [this](const HttpResponse& response) { m_answer = response; }}, std::move(options));
    }

    HttpResponse Fetch(const std::string& url, HttpOptions options = {}) {
        Start(url, std::move(options));
        while (m_http.Pending() > 0) m_http.Poll();
        // Throws if the request ended without calling back, which fails the test.
        return m_answer.value();
    }

    Http& m_http = Http::Instance();
    httplib::Server m_server;
    // Declared after m_server, so it is joined before the server it runs is destroyed.
    std::jthread m_thread;
    std::string m_site;
    std::optional<HttpResponse> m_answer;
};

TEST_F(HttpTest, FetchesFromLoopbackPastAnyProxy) {
    // Going through this proxy address would fail, so a good answer means it was bypassed.
    setenv("http_proxy", "http://127.0.0.1:1", true);
    float progress = 0;
    EXPECT_EQ(Fetch(m_site + "/echo/a 鱼", {.onProgress = {this, [&](float done) { progress = done; }}}).body, "a 鱼");
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(Fetch(m_site + "/moved").body, "there");
}

TEST_F(HttpTest, FailuresAreAnswers) {
    EXPECT_EQ(Fetch(m_site + "/absent").error, "HTTP status 404");
    // The body has four bytes, one more than the limit.
    EXPECT_FALSE(Fetch(m_site + "/echo/four", {.sizeLimit = 3}).Ok());
    for (const std::string& url : {m_site + "/to-file", std::string("file:///etc/passwd"), std::string()}) {
        EXPECT_FALSE(Fetch(url).Ok()) << url;
    }
    // Without an address in front, a file name is not taken for a host.
    EXPECT_EQ(Fetch("mainVersion.txt").error, "not a web address");
}

TEST_F(HttpTest, TheTimeLimitFollowsTheClock) {
    VirtualClock clock;
    std::atomic<bool> released = false;
    m_server.Get("/silent", [&](const auto&, auto&) { released.wait(false); });
    Start(m_site + "/silent", {.timeLimit = 5});
    clock.Advance(4.5);
    m_http.Poll();
    EXPECT_FALSE(m_answer);
    // 4.5 + 0.5 reaches the limit of 5 exactly, without any real waiting.
    clock.Advance(0.5);
    m_http.Poll();
    EXPECT_TRUE(m_answer && !m_answer->Ok());
    released = true;
    released.notify_all();
    // The handler refers to the local flag, so its thread must end before the flag goes out of
    // scope.
    m_server.stop();
    m_thread.join();
}

TEST_F(HttpTest, ARequestEndsWithItsOwnerOrWhenCancelled) {
    Start(m_site + "/echo/a");
    m_http.Cancel(this);
    EXPECT_EQ(m_http.Pending(), 0u);
    Start(m_site + "/echo/a");
    EndLife();
    EXPECT_EQ(m_http.Pending(), 0u);
    m_http.Poll();
    EXPECT_FALSE(m_answer);
}

}  // namespace
}  // namespace tidehall
