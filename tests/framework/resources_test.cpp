/*
 * Checks what the game fetches, reads and writes: avatars from the network and their cache on
 * disk, configuration tables, QR codes and saved captures. The avatar tests talk to a real HTTP
 * server on a thread of its own, whose count of requests tells a download from a cache hit. A
 * request goes through HeadTool, Finish then drives the downloads and the frames that decode them,
 * and the image is compared with the default head. Files go to a temporary folder, so no cache is
 * carried from one test to the next.
 */
#include <httplib.h>

#include <thread>

#include "engine/assets/assets.h"
#include "engine/platform/http.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "framework/config/config_manager.h"
#include "framework/config/key_value_rows.h"
#include "framework/config/phone_model.h"
#include "framework/core/x_debug.h"
#include "framework/framework_fixture.h"
#include "framework/resources/head_tool.h"
#include "framework/utils/device.h"
#include "framework/utils/ui_tool.h"
#include "temp_folder.h"

namespace tidehall {
namespace {

using namespace std::literals;

class Avatars : public FrameworkTest {
protected:
    Avatars() {
        Device::Instance().dataFolder = folder / "data";
        server.Get("/.*", [this](const httplib::Request& request, httplib::Response& reply) {
            ++fetches;
            // The missing picture is sent with a good body all the same, so the status alone must
            // make it fail. The other bad answer is the reverse: a good status and an image type
            // around plain words.
            if (request.path == "/absent.png") reply.status = 404;
            reply.set_content(request.path == "/words.png" ? "words" : picture, "image/png");
        });
        // The system picks a free port, so test runs side by side do not collide. Binding before
        // the thread starts makes the port known here.
        const std::string port = std::to_string(server.bind_to_any_port("127.0.0.1"));
        site = "http://127.0.0.1:" + port;
        // A file name cannot hold the colon before the port on every system, so the cache puts a
        // dot there.
        cache = "data/HeadImage/127.0.0.1." + port;
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping the server lets the thread's function return. Without it, the join in the thread's
    // destructor would wait forever.
    ~Avatars() override { server.stop(); }

    // Downloads, and the frames that decode what came, a damaged file in the cache and its new download included.
    void Finish() {
        // A frame can start a new download, which only the next round can fetch and decode.
        for (int round = 0; round < 3; ++round) {
            while (Http::Instance().Pending() > 0) Http::Instance().Poll();
            Pass();
        }
    }

    // Tells whether something other than the default head is shown, not which picture it is. The
    // one image is used again by every call, so an earlier avatar has to be replaced.
    bool ShowsAvatar(std::string_view url) {
        HeadTool::Show(image, url);
        Finish();
        return image->GetSprite() != HeadTool::DefaultHead();
    }

    TempFolder folder;
    // Twice as wide and high as the picture kept on disk, so that shrinking can be seen.
    const std::string picture = *Texture::FromPixels(128, 128)->EncodePng();
    const Handle<Image> image = Put<Image>("<Image/>");
    std::string site, cache;
    // Atomic because the server's thread counts while the test's thread reads.
    std::atomic<int> fetches = 0;
    httplib::Server server;
    // Must stay the last member: members are destroyed in reverse order, so the thread is joined
    // before the server and the counter it uses are gone.
    std::jthread thread;
};

TEST_F(Avatars, AreFetchedOnceShrunkAndKeptOnDisk) {
    HeadTool::Load(site + "/a.png");
    // Everything from the zero byte on is cut off, so this is the same address as the one already
    // loading and shares its download.
    EXPECT_TRUE(ShowsAvatar(site + "/a.png\0junk"s));
    EXPECT_EQ(Texture::Decode(ReadFile(folder / cache + "/a.png").value())->Size(), Vec2(64));
    // Clearing forgets the pictures in memory but not those on disk, so the count of fetches stays
    // at 1.
    HeadTool::ClearAll();
    EXPECT_TRUE(ShowsAvatar(site + "/a.png"));
    EXPECT_EQ(fetches, 1);

    // A file that cannot be decoded is not the end: the picture is downloaded again, which brings
    // the count to 2.
    folder.Write(cache + "/a.png", "damaged");
    HeadTool::ClearAll();
    EXPECT_TRUE(ShowsAvatar(site + "/a.png"));
    EXPECT_EQ(fetches, 2);
}

// Whether read from the cache or downloaded, pictures are decoded a few at a time, starting with the next frame.
TEST_F(Avatars, AFullWindowGetsItsHeadsOverTheNextFrames) {
    constexpr int kHeads = 5;
    std::vector<Handle<Image>> images;
    const auto shown = [&] {
        return std::ranges::count_if(images,
                                     [](const auto& head) { return head->GetSprite() != HeadTool::DefaultHead(); });
    };
    // The first round downloads the heads and the second finds them on disk. The count of fetches,
    // still five after both, proves it.
    for (const bool cached : {false, true}) {
        HeadTool::ClearAll();
        images.clear();
        for (int i = 0; i < kHeads; ++i) {
            images.push_back(Put<Image>("<Image/>"));
            HeadTool::Show(images.back(), site + "/" + std::to_string(i) + ".png");
        }
        while (Http::Instance().Pending() > 0) Http::Instance().Poll();
        // Two heads are decoded in a frame, so five need three frames. The count is taken before
        // the frame passes, which makes the first entry the state before any decoding.
        for (const int expected : {0, 2, 4, 5}) {
            EXPECT_EQ(shown(), expected) << cached;
            Pass();
        }
        EXPECT_EQ(fetches, kHeads);
    }
}

TEST_F(Avatars, FailuresAndOtherSchemesLeaveTheDefaultHead) {
    // Puts a real avatar in the image first, so the failures below must bring the default head
    // back and not just leave it there.
    EXPECT_TRUE(ShowsAvatar(site + "/a.png"));
    for (const std::string& url : {site + "/absent.png", site + "/absent.png", site + "/words.png", ""s,
                                   "https://host/a.png"s, "file:///a?" + site}) {
        EXPECT_FALSE(ShowsAvatar(url)) << url;
    }
    // One request for the avatar, two for the missing picture and one for the words. A failure is
    // not remembered, so it is asked for again, while the empty, https and file addresses do not
    // reach the server.
    EXPECT_EQ(fetches, 4);

    // These lines are the game's own, and go quiet with its log.
    XDebug::SetOpen(false);
    // The query makes this log line unlike the earlier one. The server looks at the path alone and
    // still answers with the words.
    EXPECT_FALSE(ShowsAvatar(site + "/words.png?shut"));
    EXPECT_FALSE(log.Contains("shut is not texture"));
}

TEST_F(Avatars, AnAddressHoldingThePlainSchemeIsFetchedTrimmed) {
    struct Case {
        std::string url;
        bool defaultAtOnce;  // else it is fetched, or refused by the downloader without an answer
        bool avatar;
        int fetches;
    };
    // Replaces the four letters of "http" and keeps the rest of the address.
    const std::string secure = "https" + site.substr(4);
    for (const auto& [url, defaultAtOnce, avatar, expectedFetches] : {
             Case{" " + site + "/a.png", false, true, 1},
             Case{site + "/b.png\t ", false, true, 1},
             Case{secure + "/c.png", true, false, 0},
             Case{"ftp://127.0.0.1/d.png", true, false, 0},
             Case{"x" + site + "/e.png", false, false, 0},
         }) {
        // The handler refers to the answers of this case, so its listener lives no longer than the
        // case.
        Owner listener;
        std::vector<Sprite> answers;
        HeadTool::Instance().OnFinsh.Add(&listener, [&](const std::string& answered, const Sprite& head) {
            if (answered == url) answers.push_back(head);
        });
        const int before = fetches;
        HeadTool::Load(url);
        // Asked before anything is polled, so an answer here was given within Load itself.
        EXPECT_EQ(answers.size() == 1 && answers[0] == HeadTool::DefaultHead(), defaultAtOnce) << url;
        Finish();
        EXPECT_EQ(answers.size() == 1 && answers[0] != HeadTool::DefaultHead(), avatar) << url;
        EXPECT_EQ(fetches - before, expectedFetches) << url;
    }
}

TEST_F(Avatars, AnAddressCannotLeadOutOfTheCache) {
    // Three steps up from the cache's folder for this host would end in the temporary folder
    // itself, where the file would be noticed. The avatar is still shown, but nothing is written.
    EXPECT_TRUE(ShowsAvatar(site + "/../../../escaped.png"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / ""));
    // An address without a host and one with a capitalised ending have no name in the cache.
    EXPECT_FALSE(HeadTool::CacheName("http:///etc/a.png"));
    EXPECT_FALSE(HeadTool::CacheName("http://host/a.PNG"));
}

TEST_F(Avatars, ANewerRequestBeatsAnOlderAndADeadImageIsSkipped) {
    const auto dead = Put<Image>("<Image/>");
    HeadTool::Show(dead, site + "/a.png");
    HeadTool::Show(image, site + "/a.png");
    // The download is still under way, so its result meets one image that is gone and one that has
    // since asked for an empty address. It must skip the first and leave the second with the
    // default head.
    dead->GetNode().DestroyNow();
    EXPECT_FALSE(ShowsAvatar(""));
}

// The table's file is looked up by the type's name, and no such file exists, which the test below
// relies on.
struct Tuning : ConfigTable<String2Int> {};

TEST_F(FrameworkTest, TablesAreSharedOutliveClearingAndFailAsAWhole) {
    errorsExpected = true;
    // Reads a table straight from text, without a file. A fault in one row gives up the whole
    // table, so the rows read before it are not returned.
    const auto fill = [&](const char* json) {
        std::string fault;
        Tuning table;
        table.ToConfig(ConfigTool(Json::Parse(json), fault));
        return fault.empty() ? std::optional(table.items) : std::nullopt;
    };
    // A row may leave out its value, as "a" does.
    EXPECT_EQ(ValueOf(fill(R"([{"key": "a"}, {"key": "b", "value": 7}])").value(), "b", -1), 7);
    for (const char* bad : {R"([{"value": 1.5}])", R"([{"key": 1}])", "[3]", "{}"}) EXPECT_FALSE(fill(bad)) << bad;

    // A missing table reads as an empty one, so callers need no check of their own, but it is
    // logged.
    EXPECT_TRUE(ConfigManager::Rows<Tuning>().empty());
    EXPECT_FALSE(ConfigManager::Find<Tuning>(&String2Int::value, 1));
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Config path no exists:Assets/GameConfig/Tuning.json", testing::_));

    const auto row = PhoneModel::GetPhoneModelByID(1);
    EXPECT_EQ(PhoneModel::GetPhoneModelByID(1), row);
    Assets::Instance().Reload();
    EXPECT_EQ(PhoneModel::GetPhoneModelByID(1), row) << "a hot update leaves the tables read until the logout";
    // The row is still held here after the tables are dropped, and its model is read below.
    // Because it stays alive, the table read anew cannot land at the same address, which makes the
    // comparison reliable.
    ConfigManager::Clear();
    EXPECT_NE(PhoneModel::GetPhoneModelByID(1), row);
    Device::Instance().model = row->Mode_;
    EXPECT_TRUE(GameUtils::Flag_ExternScreen());
    // The name is already cached with rows of another type. Asking for it with the wrong one gives
    // nothing instead of a wrong cast.
    EXPECT_FALSE(ConfigManager::Get<Tuning>("PhoneModel")) << "it is cached as another type";
}

TEST_F(FrameworkTest, AQrCodeReadsBack) {
    const TempFolder folder;
    const std::string link = "http://127.0.0.1/share?uid=12345&t=0";
    folder.Write("code.png", *UITool::Btn_CreatQr(link)->EncodePng());
    // Reads the picture with the separate program zbarimg, which must be installed for this test
    // to pass. It ends its output with a line break, hence the one added below.
    ASSERT_EQ(std::system(("zbarimg -q --raw --nodbus " + folder / "code.png" + " >" + folder / "read").c_str()), 0);
    EXPECT_EQ(ReadFile(folder / "read"), link + "\n");
    EXPECT_FALSE(UITool::Btn_CreatQr(""));
    // A QR code holds fewer than 3000 bytes, so this text has to be refused.
    EXPECT_FALSE(UITool::Btn_CreatQr(std::string(5000, 'a')));
}

TEST_F(FrameworkTest, ACaptureIsSavedOrReportsItsFailure) {
    const TempFolder folder;
    Camera& camera = *WindowMgr::UICamera();
    const Rect part{{10, 20}, {110, 70}};
    EXPECT_TRUE(UITool::CaptureCamera(camera, nullptr, part, folder / "a.jpg"));
    // The picture has the size of the part, 110 - 10 by 70 - 20, and not that of the screen.
    EXPECT_EQ(Texture::Decode(ReadFile(folder / "a.jpg").value())->Size(), Vec2(100, 50));
    // The path leads through a.jpg, which is a file and not a folder, so writing has to fail. The
    // capture after it asks for more than the screen holds.
    EXPECT_FALSE(UITool::CaptureCamera(camera, nullptr, part, folder / "a.jpg/below_a_file.jpg"));
    EXPECT_FALSE(UITool::CaptureCamera(camera, nullptr, {{0, 0}, {9999, 10}}, folder / "b.jpg"));
}

}  // namespace
}  // namespace tidehall
