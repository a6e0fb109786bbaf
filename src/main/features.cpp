/*
 * Puts together the client and the practice server from their features, with one function for each
 * side. The client side enters the game managers in GameRegistry under their room states, attaches
 * display code to the fish game's events, and calls the registration functions of commerce, tasks
 * and guild. The server side adds the features that answer in practice mode, where FishRooms
 * receives the text of a configuration file, or an empty one if it cannot be read. Order matters
 * where a feature is fetched again after it was added.
 */
#include "main/features.h"

#include "app/feature_hooks.h"
#include "app/room/game_registry.h"
#include "base/files.h"
#include "engine/assets/assets.h"
#include "fish/session/authoring/store_sever_cfg.h"
#include "fish/session/paths/path_group.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/views/world_effects.h"
#include "fish/ui/effects/fish_game_popup_effects.h"
#include "fish/ui/rewards/ui_vip_show.h"
#include "games/banker/common/banker_game.h"
#include "games/hundred/car/mini_car_game.h"
#include "games/hundred/niuniu/mini_niu_niu_game.h"
#include "games/hundred/slot/mini_sglb_game.h"
#include "hall/commerce/commerce.h"
#include "hall/guild/guild.h"
#include "hall/guild/tasks/tasks.h"
#include "practice/commerce/commerce.h"
#include "practice/fish/fish_rooms.h"
#include "practice/games/car_table.h"
#include "practice/games/niuniu_table.h"
#include "practice/games/pai_gow_table.h"
#include "practice/games/slot_machine.h"
#include "practice/games/ten_half_table.h"
#include "practice/guild/guild.h"
#include "practice/profile/profiles.h"
#include "practice/profile/sharing.h"
#include "practice/room/rooms.h"
#include "practice/tasks/quests.h"
#include "practice/tasks/time_limit_task.h"

namespace tidehall {

void JoinClientFeatures() {
    // Commerce and rewards
    RegisterCommerce();

    // The fish game
    GameRegistry::Instance().Add<FishGameMgr>(ERoomStateIng::Fishing);
    // The first fish of the first room needs the paths, which take longer to read than a frame lasts.
    PathGroup::Preload();
    // The fish game's events are tied to the displays that respond to them here, outside both.
    // Without this line an opened world would not bring up the popup effects through this event.
    WorldEffects::Instance().OnWorldOpen.Add(&WorldEffects::Instance(), &FishGamePopupEffects::Open);
    FishGameMgr::Instance()->OnSVipInfo.Add(FishGameMgr::Instance().Get(), &UIVIPShow::VipShow);

    // Tasks, tutorial, guild and events
    RegisterTasks();
    RegisterGuild();

    // Table games
    GameRegistry::Instance().Add<MiniSGLBGame>(ERoomStateIng::SGLB);
    // The room state is the key under which a game is entered, so each table game here has a state
    // of its own.
    GameRegistry::Instance().Add<MiniNiuNiuGame>(ERoomStateIng::OneHUndredNiuniu);
    GameRegistry::Instance().Add<MiniCarGame>(ERoomStateIng::CarRace);
    GameRegistry::Instance().Add<HLZZGameMgr>(ERoomStateIng::HLZZ);
    GameRegistry::Instance().Add<SDBGameMgr>(ERoomStateIng::TenThirty);
}

void JoinPracticeFeatures([[maybe_unused]] practice::Server& server) {
    // Profile and sharing
    server.Add<practice::Profiles>();
    server.Add<practice::Sharing>();

    // Commerce and rewards
    practice::AddCommerce(server);

    // The fish game
    server.Add<practice::FishRooms>(ReadFile(Assets::DefaultFolder() + "/" + StoreSeverCfg::kFile).value_or(""));

    // Tasks, tutorial, guild and events
    server.Add<practice::Quests>();
    // Get relies on FishRooms having been added above. The task becomes a part of the fish rooms,
    // not a feature of the server in its own right.
    server.Get<practice::FishRooms>().AddPart<practice::TimeLimitTask>();
    practice::AddGuild(server);

    // Table games
    practice::AddSlotRoom(server);
    // The tables add their own rooms to the server. A new table game needs an entry here as well
    // as one in JoinClientFeatures before it can be played in practice mode.
    practice::NiuniuTable::AddRoom(server);
    practice::CarTable::AddRoom(server);
    practice::PaiGowTable::AddRoom(server);
    practice::TenHalfTable::AddRoom(server);
}

}  // namespace tidehall
