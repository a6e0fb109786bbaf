/*
 * Rebuilds the world and the seats from the status the server sends to someone who arrives
 * mid-game. RestoreFish brings back either the running tide or the single fish, and RestoreSeats
 * the skills and wealth-god periods of the seated players, who must therefore be in their chairs
 * first.
 */
#include "fish/session/room/room_restore.h"

#include <algorithm>

#include "base/checked.h"
#include "fish/session/players/fire_gate.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/tables/fish_effect.h"
#include "fish/session/tides/fish_tide_special.h"
#include "fish/session/world/fish_game.h"
#include "net/protocol/records/fish_scene.h"

namespace tidehall {
namespace {

// The fish that were caught keep their places in the streams, with the id 0.
void RestoreTide(const CMD_S_GameStatus& status, const RoomConfig& config, FishGame& world) {
    const std::vector<FishType> kinds = config.TideKinds(status.CurScecneKind);
    std::vector<int> ids(kinds.size());
    bool anyLeft = false;
    for (const CMD_Fish& fish : status.Fishs) {
        // Fish of another scene, or with a number beyond the configured tide, are left out.
        if (fish.ScenceID != static_cast<uint32_t>(status.CurScecneKind) || !HasIndex(ids, fish.ScenceNum)) continue;
        ids[fish.ScenceNum] = fish.FishID;
        anyLeft = true;
    }
    // A tide with no fish left is not rebuilt.
    if (!anyLeft) return;
    const auto age = static_cast<float>(status.ScencePassTime);
    world.AddFishTide(std::make_unique<FishTideSpecial>(ids, kinds, status.CurScecneKind, world, age));
}

}  // namespace

void RestoreFish(const CMD_S_GameStatus& status, const RoomConfig& config, FishGame& world) {
    // Time left on the scene means a tide is running, and then only its fish are restored.
    if (status.ScenceLeftTime != 0) return RestoreTide(status, config, world);

    const auto clearsField = [](const CMD_Fish& fish) { return FishEffect::Instance().IsQingYu(fish.FishKind); };
    // Searched from the back, so the latest such fish counts. It is restored alone, as its arrival
    // in play drives out the others.
    const auto alone = std::find_if(status.Fishs.rbegin(), status.Fishs.rend(), clearsField);
    if (alone != status.Fishs.rend()) return world.AddFish(*alone);
    for (const CMD_Fish& fish : status.Fishs) world.AddFish(fish);
}

void RestoreSeats(const CMD_S_GameStatus& status, FishGameMgr& room) {
    for (int chair = 0; chair < GAME_PLAYER; ++chair) {
        FishPlayer* player = room.GetPlayerByChairId(chair);
        if (!player) continue;
        const auto runs = [&](FishSkill skill) { return status.CurSkillTime[chair][static_cast<size_t>(skill)] != 0; };
        // Also called with false, which clears a rapid fire left over from before.
        if (player->IsSelf()) SetRapidFire(runs(FishSkill::RapidFire));
        player->SetSealState(runs(FishSkill::Seal));
        // 0 seconds means no period. The final 1 marks one that was already running.
        if (const uint32_t seconds = status.CurAddMulTime[chair]) {
            room.OnWealthGodStart(*player, {status.ExAccumulativeScore[chair], static_cast<float>(seconds), 1});
        }
    }
}

}  // namespace tidehall
