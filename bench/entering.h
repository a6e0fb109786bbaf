// Brings a benchmark's client to the screen that it measures.
#pragma once

#include "app/account/user_data.h"
#include "app/loading/ui_load.h"
#include "app/room/game_base.h"
#include "app/room/game_room.h"
#include "fish/session/room/fish_game_mgr.h"
#include "harness/harness.h"

namespace tidehall {

// The login screen, ready for the button that skips the windows that greet a login.
inline void ReachLogin(Harness& harness) {
    harness.Wait("UILogin");
    UserData::Instance().isLogin_quest = false;
    harness.Until([&] { return harness.CanClick("UILogin/wechatBtn"); });
}

// The bare hall, once its entrance has played.
inline void EnterHall(Harness& harness) {
    constexpr double kEntranceSeconds = 2;
    ReachLogin(harness);
    harness.Click("UILogin/wechatBtn");
    harness.Wait("UIHall");
    harness.Until([] { return !UILoad::IsLoading(); });
    harness.Pass(kEntranceSeconds);
}

// A game of that kind, as a room list's button enters it, once its loading screen has gone.
inline void EnterGame(Harness& harness, uint16_t kind) {
    EnterHall(harness);
    GameRoom::Instance().EnterGame(kind);
    harness.Until([kind] { return GameBase::GetGameBase(kind)->IsOpen() && !UILoad::IsLoading(); });
}

inline void EnterRoom(Harness& harness) {
    EnterHall(harness);
    GameRoom::Instance().QuickFishGame();
    harness.Until([] { return FishGameMgr::Instance()->IsOpen() && !UILoad::IsLoading(); });
}

}  // namespace tidehall
