/*
 * Checks how the client brings its archives up to date before the login, and how sets for mini
 * games are updated on demand. Tests publish a version list on the practice web site that differs
 * from the built-in one, then look at the download folder, the log and the paths that the site was
 * asked for. Those counts run on over a restart, which is how a test tells a repeated download
 * from a remembered one.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "app/update/mini_game_update_mgr.h"
#include "app/update/res_hot_config.h"
#include "app/update/res_hot_mgr.h"
#include "base/files.h"
#include "base/log_capture.h"
#include "engine/assets/assets.h"
#include "journeys/hall_journey.h"
#include "practice/web/web_site.h"

namespace tidehall {
namespace {

class Update : public HallJourney {
protected:
    practice::WebSite& Site() { return Server().Get<practice::WebSite>(); }
    // Calls Server first for its effect alone, before the folder is asked for. A file that is
    // missing gives an empty text.
    std::string BuiltIn(const std::string& name) {
        Server();
        return ReadFile(Assets::Instance().BuiltInArchiveFolder() + name).value_or("");
    }
    // Gives nothing when the file was not downloaded, which tests use to tell the first state from
    // the later ones.
    static std::optional<std::string> Downloaded(const std::string& name) {
        return ReadFile(Assets::Instance().DownloadFolder() + name);
    }
    // Matches the end of the path, so ".zip" counts every archive and "Version.txt" counts the
    // main list and the mini game lists alike.
    long Fetches(std::string_view name) {
        return std::ranges::count_if(Server().Web().Requests(),
                                     [&](const practice::WebRequest& request) { return request.path.ends_with(name); });
    }
    // Keeps the built-in lines and appends the new ones, so just the added names can be due. A
    // line is a name and a version parted by a bar.
    void PublishList(const std::string& list, const std::string& lines) { Site().Publish(list, BuiltIn(list) + lines); }

    const std::string kMainList = "mainVersion.txt";
    Owner test;
};

TEST_F(Update, AChangedArchiveIsFetchedOnceAndTheLoginFollowsByItself) {
    LogIn();
    EXPECT_FALSE(Downloaded(kMainList));
    // The second name points out of the download folder. It must not be fetched, so the count of
    // all archives stays at one.
    PublishList(kMainList, "config.zip|newer\n../escape.zip|1\n");

    Restart();
    WaitForHall();
    EXPECT_EQ(Downloaded("config.zip"), BuiltIn("config.zip"));
    EXPECT_THAT(*Downloaded(kMainList), testing::HasSubstr("config.zip|newer\n"));

    // The list stored by the run before now names the newer version, so this start has nothing to
    // fetch.
    Restart();
    WaitForHall();
    EXPECT_EQ(Fetches(".zip"), 1);
}

TEST_F(Update, AFailedDownloadEndsInTheQuitBoxAndOnlyItStaysDue) {
    const LogCapture log;
    // The site does not have missing.zip. The archive listed after it must be fetched all the
    // same.
    PublishList(kMainList, "missing.zip|1\nconfig.zip|newer\n");
    See("资源更新失败");
    EXPECT_TRUE(log.Contains("missing.zip download erro:"));
    EXPECT_TRUE(log.Contains("download error:missing.zip"));
    Shot("UILogin-failed");
    EXPECT_FALSE(Has("UILogin/wechatBtn"));
    Click("UIMessageBox/SureButton");
    EXPECT_TRUE(HasQuit());

    Site().Publish("missing.zip", BuiltIn("config.zip"));
    Restart();
    LogIn();
    // After two runs config.zip has been asked for once and missing.zip twice: the failed try and
    // the one that found it.
    EXPECT_EQ(Fetches("config.zip"), 1);
    EXPECT_EQ(Fetches("missing.zip"), 2);
}

TEST_F(Update, WithoutTheUpdatePageTheArchivesAreStillCheckedAndTheLoginGoesOn) {
    Server().Web().Refuse("/update.html");
    Wait("UILogin/wechatBtn");
    // A lower bound, as the page may be asked for more than once; the list must be fetched exactly
    // once.
    EXPECT_GE(Fetches("update.html"), 1);
    EXPECT_EQ(Fetches(kMainList), 1);
}

TEST_F(Update, AnAppThatIsTooOldChecksNoArchives) {
    // A version ahead of the client's own. The login still opens, but no version list is read.
    Site().appVersion = "2.0.0.0";
    Wait("UILogin/wechatBtn");
    EXPECT_EQ(Fetches("Version.txt"), 0);
}

TEST_F(Update, EachRunOfAMiniGameSetGivesOneResult) {
    const std::string_view key = ResHotConfig::MINICAR;
    PublishList("minigame/car/Version.txt", "minigame/car/more.zip|1\n");
    LogIn();
    const MiniGameUpdateMgr& waiting = MiniGameUpdateMgr::Instance();
    EXPECT_FALSE(waiting.IsUpdateWaiting(ResHotConfig::MINISDB));

    std::vector<bool> succeeded;
    ResHotMgr& updates = ResHotMgr::Instance();
    updates.onUpdateResult.Add(&test, [&](auto, const std::string& error) { succeeded.push_back(error.empty()); });
    updates.StartUpdate(key);
    // Asked again while the first run is under way: both calls share that run and its one failure.
    updates.StartUpdate(key);
    Pass(1);
    EXPECT_TRUE(waiting.IsUpdateWaiting(key));

    Site().Publish("minigame/car/more.zip", BuiltIn("config.zip"));
    updates.StartUpdate(key);
    Pass(1);
    EXPECT_FALSE(waiting.IsUpdateWaiting(key));
    // The set is up to date now, so success is reported within the call; no time passes before the
    // check.
    updates.StartUpdate(key);
    EXPECT_THAT(succeeded, testing::ElementsAre(false, true, true));
}

}  // namespace
}  // namespace tidehall
