/*
 * Plays the small-games panel through the client: which icons show, what keeps a click from
 * opening a game, and how a package that is due gets fetched. The tests change the practice server
 * or the client's own data, click through the hall and read the outcome from the screen. In the
 * download tests Version.txt must be published before LogIn; the tick on the icon then marks the
 * game's package as due.
 */
#include "app/room/game_list.h"
#include "app/update/mini_game_update_mgr.h"
#include "base/files.h"
#include "engine/assets/assets.h"
#include "games/hundred/panel/ui_smal_game.h"
#include "journeys/hall_journey.h"
#include "practice/web/web_site.h"

namespace tidehall {
namespace {

using SmallGames = HallJourney;

auto SlotArchive() {
    return *ReadFile(Assets::Instance().BuiltInArchiveFolder() + "minigame/SGLB/sglb.zip");
}

TEST_F(SmallGames, OnlyGamesThatAreSwitchedOnShowAndTheyNeedGold) {
    Me().SetBalance(practice::Asset::Gold, 999);
    LogIn();
    Click("UIHall/smaleBtn");
    Shot("UISmalGame");
    const Vec2 firstPlace = PointOf("BCBM");
    Click("UISmalGame/SGLB");
    See("您的金币不足！");
    Click("UIMessageBox/SureButton");
    Click("UISmalGame/backBtn");
    Wait("UIHall");

    // The switch changes while the panel is closed, and opening it again applies the change. With
    // BCBM gone, BRNN moves up into the first place.
    UserData::Instance().CustomUserData.HundredGameSwitchInfo.bHundredGame605 = 2;
    Click("UIHall/smaleBtn");
    Wait("UISmalGame");
    EXPECT_FALSE(Has("BCBM"));
    EXPECT_EQ(PointOf("BRNN"), firstPlace);

    // With gold, but with no server listed for the game.
    Me().SetBalance(practice::Asset::Gold, 1000);
    // Login is long past, so the client's own copy of the balance is set as well. 1000 lets BRNN
    // past the gold check, where 999 stopped SGLB.
    UserData::Instance().SetUserScore(1000);
    GameList::Instance().kindRoomDic.erase(ERoomStateIng::OneHUndredNiuniu);
    Click("UISmalGame/BRNN");
    See("未收到房间列表！");
    Click("UIMessageBox/SureButton");
    EXPECT_EQ(Server().Hall().CountRequests(MDM_GP_Manager, SUB_GP_C_RequestJoinGame), 0u);
}

TEST_F(SmallGames, APackageThatFailsStaysDueAndAClickFetchesItAgain) {
    auto& site = Server().Get<practice::WebSite>();
    // Lists a package that is not published yet, so the first click has to fail.
    site.Publish("minigame/SGLB/Version.txt", "minigame/SGLB/extra.zip|1\n");
    LogIn();
    Click("UIHall/smaleBtn");
    Wait("SGLB/tick");
    Shot("UISmalGame-pending");
    Click("SGLB");
    See("下载失败");
    Click("UIMessageBox/SureButton");
    EXPECT_TRUE(Has("SGLB/tick"));

    site.Publish("minigame/SGLB/extra.zip", SlotArchive());
    // This click only downloads; the game opens with the next one, after the tick has gone.
    Click("SGLB");
    Gone("SGLB/tick");
    Click("SGLB");
    Wait("UISGLB");
}

TEST_F(SmallGames, ADownloadThatEndsBehindAClosedPanelCounts) {
    auto& site = Server().Get<practice::WebSite>();
    site.Publish("minigame/SGLB/Version.txt", "minigame/SGLB/extra.zip|1\n");
    site.Publish("minigame/SGLB/extra.zip", SlotArchive());
    LogIn();
    Click("UIHall/smaleBtn");
    Wait("SGLB/tick");
    // No frame passes between the two, or the download would be over.
    EXPECT_TRUE(Find<SmallGameIcon>("SGLB").IsDownGame());
    WindowMgr::GetUIByName("UISmalGame")->Close();

    Click("UIHall/smaleBtn");
    Click("SGLB");
    Wait("UISGLB");
}

}  // namespace
}  // namespace tidehall
