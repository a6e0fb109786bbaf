#include "main/features.h"

#include "app/feature_hooks.h"
#include "app/room/game_registry.h"
#include "base/files.h"
#include "engine/assets/assets.h"
#include "fish/session/authoring/store_sever_cfg.h"
#include "fish/session/room/fish_game_mgr.h"
#include "practice/fish/fish_rooms.h"
#include "practice/room/rooms.h"

namespace tidehall {

void JoinClientFeatures() {
    // Commerce and rewards

    // The fish game
    GameRegistry::Instance().Add<FishGameMgr>(ERoomStateIng::Fishing);

    // Tasks, tutorial, guild and events

    // Table games
}

void JoinPracticeFeatures([[maybe_unused]] practice::Server& server) {
    // Profile and sharing

    // Commerce and rewards

    // The fish game
    server.Add<practice::FishRooms>(ReadFile(Assets::DefaultFolder() + "/" + StoreSeverCfg::kFile).value_or(""));

    // Tasks, tutorial, guild and events

    // Table games
}

}  // namespace tidehall
