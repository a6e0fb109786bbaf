// The fixture of a journey that begins in the hall.
#pragma once

#include "app/account/user_data.h"
#include "app/loading/ui_load.h"
#include "app/room/game_room.h"
#include "framework/windows/window_mgr.h"
#include "journeys/journey.h"
#include "practice/hall/lobby.h"
#include "practice/room/rooms.h"

namespace tidehall {

class HallJourney : public Journey {
protected:
    // The sign-in or activity window that the hall opens once after each login.
    enum class Welcome { Skip, Show };

    // The player's account on the server. Change it before LogIn to set the scene.
    practice::Account& Me() { return Server().Get<practice::Accounts>().Player(); }
    // A practice room of that kind; its `spec` may be changed before it is entered.
    practice::Room& RoomOf(uint16_t kind, size_t index = 0) {
        return *Server().Get<practice::Rooms>().OfKind(kind).at(index);
    }

    // From the splash to the hall, with one click.
    void LogIn(Welcome welcome = Welcome::Skip, Where where = Where::current()) {
        Wait("UILogin", where);
        UserData::Instance().isLogin_quest = welcome == Welcome::Show;
        Click("UILogin/wechatBtn", where);
        WaitForHall(where);
    }

    void WaitForHall(Where where = Where::current()) {
        Wait("UIHall", where);
        WaitForLoading(where);
    }

    void WaitForLoading(Where where = Where::current()) {
        Until([] { return !UILoad::IsLoading(); }, where);
    }

    // As the hall's button for a full-screen feature does.
    void OpenFromHall(std::string_view window) {
        if (const Handle<UIBase> hall = WindowMgr::GetUIByName("UIHall")) hall->Close();
        WindowMgr::CreateUIByName(window);
        Step();
    }

    // As a room list's button does. It returns when the game is open and its loading screen has gone.
    void EnterGame(uint16_t kind, const RoomKey& room = {}, Where where = Where::current()) {
        GameRoom::Instance().EnterGame(kind, room);
        Until([kind] { return GameBase::GetGameBase(kind)->IsOpen(); }, where);
        WaitForLoading(where);
    }

    // Waits until the gold and diamonds that the hall shows are those of the server's ledger.
    void ExpectLedgerShown(Where where = Where::current()) {
        const auto agree = [this] {
            return UserData::Instance().Gold() == Me().Gold() && UserData::Instance().Diamond() == Me().Diamonds();
        };
        for (int frame = 0; frame < kLedgerFrames && !agree(); ++frame) Step();
        const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "ExpectLedgerShown");
        EXPECT_EQ(UserData::Instance().Gold(), Me().Gold());
        EXPECT_EQ(UserData::Instance().Diamond(), Me().Diamonds());
    }

private:
    static constexpr int kLedgerFrames = 200;
};

}  // namespace tidehall
