#include "app/update/mini_game_update_mgr.h"
#include "base/files.h"
#include "engine/assets/assets.h"
#include "journeys/hall_journey.h"
#include "practice/web/web_site.h"

namespace tidehall {
namespace {

using SmallGames = HallJourney;

TEST_F(SmallGames, OnlyGamesThatAreSwitchedOnShowAndTheyNeedGold) {
    Me().SetBalance(practice::Asset::Gold, 999);
    LogIn();
    OpenFromHall("UISmalGame");
    Shot("UISmalGame");
    const Vec2 firstPlace = PointOf("BCBM");
    Click("UISmalGame/SGLB");
    See("您的金币不足！");
    Click("UIMessageBox/SureButton");
    Click("UISmalGame/backBtn");
    Wait("UIHall");

    UserData::Instance().CustomUserData.HundredGameSwitchInfo.bHundredGame605 = 2;
    OpenFromHall("UISmalGame");
    EXPECT_FALSE(Has("BCBM"));
    EXPECT_EQ(PointOf("BRNN"), firstPlace);
}

TEST_F(SmallGames, APackageThatFailsStaysDueAndAClickFetchesItAgain) {
    auto& site = Server().Get<practice::WebSite>();
    site.Publish("minigame/SGLB/Version.txt", "minigame/SGLB/extra.zip|1\n");
    LogIn();
    OpenFromHall("UISmalGame");
    Wait("SGLB/tick");
    Shot("UISmalGame-pending");
    Click("SGLB");
    See("下载失败");
    Click("UIMessageBox/SureButton");
    EXPECT_TRUE(Has("SGLB/tick"));

    site.Publish("minigame/SGLB/extra.zip",
                 *ReadFile(Assets::Instance().BuiltInArchiveFolder() + "minigame/SGLB/sglb.zip"));
    Click("SGLB");
    Gone("SGLB/tick");
    Click("SGLB");
    Wait("UISGLB");
}

}  // namespace
}  // namespace tidehall
