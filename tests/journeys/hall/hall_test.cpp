/*
 * Covers the hall itself: where its buttons lead, how it looks at several sizes, what it refuses,
 * and what it hides in review mode. Tests prepare the account or the lobby on the practice server,
 * log in, and then click as a player would. Some set client state directly, to reach a situation
 * without playing up to it. Where a room is entered, the server's sessions confirm which one it
 * was.
 */
#include "app/account/hall_request.h"
#include "app/feature_hooks.h"
#include "app/room/fish_game_list.h"
#include "journeys/hall_journey.h"
#include "net/protocol/game_kind.h"

namespace tidehall {
namespace {

using Hall = HallJourney;

TEST_F(Hall, EveryButtonOpensItsWindowAndTheHallComesBack) {
    // A route that leaves out the third value expects the hall to close behind a full-screen
    // window; true marks a window that opens over the hall. Either way the hall must be there once
    // the window is closed.
    const struct {
        std::string button;
        std::string window;
        bool hallStays = false;
    } routes[]{
        {"profile", "UIPlayerInfo"},
        {"goldAdd", "UILShop"},
        {"diamondAdd", "UILShop"},
        {"firstPay_Btn", "UIFirstPay", true},
        {"monthCard_Btn", "UIMonthCard", true},
        {"vipRights", "UIVIPTeQuan"},
        {"shar_Btn", "UIShare", true},
        {"certification_Btn", "UICertification"},
        {"luckyDraw", "UILuckyLottor"},
        {"ticket_btn", "UITicketStore"},
        {"mail", "Email/UILEmail"},
        {"settings", "UISet"},
        {"signIn", "UICheck", true},
        {"feedback", "UIFeedback"},
        {"redeemCode", "UIDuiHuanM"},
        {"rules", "UIRual", true},
        {"smaleBtn", "UISmalGame"},
        {"activities", "UIQrnActivity", true},
        {"rankings", "Rank/UIRank"},
        {"guild", "Union/UIUnion"},
        {"btn_shengdan", "ShengDan/UIShengDan", true},
        {"tasks", "UITask"},
    };
    LogIn();
    UserData::Instance().isLoginNow = true;
    for (const auto& [button, window, hallStays] : routes) {
        SCOPED_TRACE(button);
        // Opened by hand, so that this route does not depend on the festival's dates. The second
        // that follows gives the hall time to show the button.
        if (button == "btn_shengdan") FeatureHooks::Instance().SetActivityOpen(FeatureHooks::kShengDanActivity, true);
        Pass(1);
        // Some buttons sit in the fold-out service menu and cannot be clicked until it is open.
        if (!CanClick("UIHall/" + button)) Click("UIHall/service");
        Click("UIHall/" + button);
        Pass(1);
        const Handle<UIBase> opened = WindowMgr::GetUIByName(window);
        // The handle is used below, so a missing window has to end the test here; the trace names
        // the button.
        ASSERT_TRUE(opened);
        EXPECT_EQ(Has("UIHall"), hallStays);
        opened->Close();
        Wait("UIHall");
    }
}

TEST_F(Hall, TheContactBoxNotesItsConfirmInTheLog) {
    LogIn();
    Click("UIHall/service");
    Click("UIHall/contact");
    See("UIMessageBox", "客服QQ");
    // Checked before the click as well, so that the later match can only come from the confirm.
    EXPECT_FALSE(Logged("确定"));
    Click("UIMessageBox/确定");
    Gone("UIMessageBox");
    EXPECT_TRUE(Logged("确定"));
}

TEST_F(Hall, LooksRightAtEveryShapeWithinItsDrawCalls) {
    LogIn();
    for (const auto& [width, height] : {std::pair{1366, 768}, {1024, 768}, {1792, 768}}) {
        Resize(width, height);
        Shot("UIHall_" + std::to_string(width), 2);
        EXPECT_LE(DrawCalls(), 30);
    }
    Click("UIHall/service");
    Click("UIHall/rules");
    Shot("UIRual");
}

TEST_F(Hall, RoomListsLeadIntoTheirRooms) {
    LogIn();
    Click("UIHall/vip");
    Shot("UIVipGame", 1.5);
    Click("UIVipGame/back");
    Click("UIHall/classic");
    Shot("UINormalGame", 1.5);
    EXPECT_EQ(Count("UINormalGame/room"), 4);
    Click("UINormalGame/room#1");
    Wait("UIGame");
    // The second room in the list must be the second on the server, with this player as its one
    // session.
    EXPECT_EQ(RoomOf(ERoomStateIng::Fishing, 1).GetService().Sessions().size(), 1u);
}

TEST_F(Hall, LockedAndMissingRoomsAreRefused) {
    // Set before the login, as the hall judges by what the client was told. Level 0 is below each
    // of the limits of 800 and 1000.
    Me().cannonLevel = 0;
    LogIn();
    // Confirms the box and waits until it has gone, so that it does not cover the next button.
    const auto expectRefusal = [this](const std::string& path, std::string_view text) {
        Click(path);
        See("UIMessageBox", text);
        Click("UIMessageBox/确定");
        Gone("UIMessageBox");
    };
    expectRefusal("UIHall/vip", "需要解锁1000倍炮！");
    expectRefusal("UIHall/guild", "需要解锁800倍炮！");
    Click("UIHall/classic");
    Pass(1);
    expectRefusal("UINormalGame/room#3", "未解锁1000倍炮台");
    Click("UINormalGame/back");
    // Emptying the client's room list gives the classic button another reason to refuse, unrelated
    // to the cannon.
    FishGameList::Instance().SetSeverData({});
    expectRefusal("UIHall/classic", "未收到房间列表,无法进入");
}

TEST_F(Hall, ReviewModeHidesTheOffers) {
    Server().Get<practice::Lobby>().reviewMode = true;
    LogIn();
    UserData::Instance().SetFirstPayBtn(0);
    for (const std::string offer : {"firstPay_Btn", "shar_Btn", "monthCard_Btn", "ticket_btn"}) {
        EXPECT_FALSE(Has("UIHall/" + offer)) << offer;
    }
}

TEST_F(Hall, ReviewModeThatIsToldLateStillHidesTheOffers) {
    LogIn();
    // Proves that the offer was on show; otherwise its absence below would mean nothing.
    ASSERT_TRUE(Has("UIHall/firstPay_Btn"));
    Server().Get<practice::Lobby>().reviewMode = true;
    SendToHall(MDM_GP_CUSTOM, SUB_GP_FirstPurchase_Client_Request);
    Gone("UIHall/firstPay_Btn");
    Gone("UIHall/monthCard_Btn");
}

TEST_F(Hall, QuickStartRemembersTheLastRoomOverALogout) {
    const auto guests = [this](size_t room) {
        return RoomOf(ERoomStateIng::Fishing, room).GetService().Sessions().size();
    };
    LogIn();
    // The second room, not the first, so that a quick start which merely takes the first one
    // fails.
    EnterGame(ERoomStateIng::Fishing, FishGameList::Instance().GetNormalRoom().at(1));
    GameRoom::Instance().ExitGame();
    Click("UINormalGame/back");
    Click("UIHall/logOut");
    Click("UIMessageBox/确定");
    LogIn();
    // The earlier visit must have ended on the server, or the one guest counted below could be
    // left over from it.
    ASSERT_EQ(guests(1), 0u);
    Click("UIHall/FastBeginGame_Btn");
    Wait("UIGame");
    EXPECT_EQ(guests(1), 1u);
}

TEST_F(Hall, GreetsEachLoginOnce) {
    LogIn(Welcome::Show);
    UserData::Instance().haveQuestData = true;
    UserData::Instance().isLoginNow = true;
    Find<UIBase>("UICheck").Close();
    // Leaving for the room list and coming back opens the hall anew. The sign-in window must stay
    // away, while its mark remains.
    Click("UIHall/classic");
    Click("UINormalGame/back");
    Pass(2);
    EXPECT_FALSE(Has("UICheck"));
    EXPECT_TRUE(Has("UIHall/signInMark"));

    Click("UIHall/logOut");
    Click("UIMessageBox/确定");
    // Clicked directly, because LogIn would set the welcome flag itself. Here the new login has to
    // bring the greeting back on its own.
    Click("UILogin/wechatBtn");
    WaitForHall();
    UserData::Instance().haveQuestData = true;
    Wait("UICheck");
}

}  // namespace
}  // namespace tidehall
