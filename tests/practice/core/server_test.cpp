#include "practice/core/server.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "base/clock.h"

namespace tidehall::practice {
namespace {

// The body of a good answer, else its status.
std::string Download(const std::string& site, const std::string& path) {
    const httplib::Result result = httplib::Client(site).Get(path);
    if (!result) return "no answer";
    return result->status == WebReply::kOk ? result->body : std::to_string(result->status);
}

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

    EXPECT_EQ(Fetch(server, "/files/a"), "special");
    EXPECT_EQ(Fetch(server, "/files/ab?v=2"), "/files/ab2");
    EXPECT_EQ(Fetch(server, "/other"), "404");
    special.EndLife();
    server.Stop();
    EXPECT_EQ(Fetch(server, "/files/a"), "503");
    server.Start();
    EXPECT_EQ(Fetch(server, "/files/a"), "/files/a");
}

TEST(PracticeWeb, EndsWhileARequestWaits) {
    auto server = std::make_unique<Server>();
    auto answer = std::async(std::launch::async, Download, server->Web().Url(), "/");
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    server.reset();
    EXPECT_THAT(answer.get(), testing::AnyOf("503", "no answer"));
}

TEST(PracticeTimers, RunInOrderAndEndWithTheirOwner) {
    VirtualClock clock;
    Server server;
    Owner game, round;
    std::string heard;
    server.Every(&round, 2, [&] { heard += 'e'; });
    server.After(&game, 1.5, [&] { heard += 'a'; });
    server.After(&game, 5.5, [&] { round.RenewLife(); });
    for (int second = 1; second <= 8; ++second) {
        clock.Advance(1);
        server.Poll();
        heard += '.';
    }
    EXPECT_EQ(heard, ".ae..e.....");
}

}  // namespace
}  // namespace tidehall::practice
