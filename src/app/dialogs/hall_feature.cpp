/*
 * Opens the hall window by name unless the game room reports a running game.
 */
#include "app/dialogs/hall_feature.h"

#include "app/room/game_room.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

void ReturnToHall() {
    if (!GameRoom::Instance().IsInGame()) WindowMgr::CreateUIByName(UIResoucePath::UIHall);
}

}  // namespace tidehall
