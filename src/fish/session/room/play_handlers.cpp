/*
 * Turns the room server's messages about fish, tides, shots and catches into calls on the world,
 * its outcomes, the seats and the HUD. The constructor ties each message to a handler, and the
 * form of registration does the guarding: OnInWorld drops a message while there is no world,
 * OnForSeat one whose chair is empty. New fish and tides are handed the age of their message, to
 * make up for the delay.
 */
#include "fish/session/room/play_handlers.h"

#include <algorithm>

#include "base/checked.h"
#include "fish/session/tables/fish_effect.h"
#include "fish/session/tides/fish_tide_small.h"
#include "fish/session/tides/fish_tide_special.h"
#include "fish/session/views/fish_hud.h"
#include "fish/session/world/fish_game.h"
#include "fish/session/world/outcomes.h"
#include "framework/time/time_tool.h"

namespace tidehall {
namespace {

// The whole seconds since the server sent the message in hand. Clocks that disagree do not make it negative.
float MessageAge() {
    // The difference is signed: a stamp 3 seconds ahead of the local clock gives -3, which the
    // next line turns into 0.
    const int64_t age = int64_t{TimeTool::GetTimeStamp()} - NetPacketCenter::Instance().LastPacketTimestamp();
    return static_cast<float>(std::max<int64_t>(age, 0));
}

}  // namespace

PlayHandlers::PlayHandlers(FishGameMgr& room) : RoomListener(room) {
    OnInWorld(MDM_GF_GAME, SUB_S_FISH_TRACE, &PlayHandlers::OnCreateFish);
    OnInWorld(MDM_GF_GAME, SUB_S_SWITCH_SCENE, &PlayHandlers::OnFishTide);
    OnInWorld(MDM_GF_GAME, SUB_S_RESET_BULLET_ID, &PlayHandlers::OnResetBulletID);
    OnForSeat(SUB_S_USER_FIRE, &CMD_S_UserFire_3DRP::chair_id, &PlayHandlers::OnFire);
    OnForSeat(SUB_S_CATCH_FISH, &CMD_S_CatchFish::ChairID, &PlayHandlers::OnCatchFish);
    OnInWorld(MDM_GF_GAME, SUB_S_CATCH_SWEEP_FISH, &PlayHandlers::OnCatchSweepFish);
    OnInWorld(MDM_GF_GAME, SUB_S_CATCH_SWEEP_FISH_RESULT, &PlayHandlers::OnCatchSweepFishResult);
    OnInWorld(MDM_GF_GAME, SUB_S_CATCH_EXTRA, &PlayHandlers::OnExtraDrop);
}

void PlayHandlers::OnCreateFish(const FishTracList& arrivals) {
    // Keeps front() below from being called on an empty list.
    if (arrivals.list.empty()) return;
    FishGame& world = *m_room.CurGame();
    const auto clearsField = [](const auto& trace) { return FishEffect::Instance().IsQingYu(trace.fish_kind); };
    // The whole batch is searched before anything is added, so the old fish are driven out and the
    // new ones, in whatever order they came, stay.
    if (std::ranges::any_of(arrivals.list, clearsField)) world.DriveOutFish(FishGame::Exit::Die);

    const CMD_S_FishTrace_3DRP& fish = arrivals.list.front();
    // A score too large for int stops at the limit instead of wrapping round.
    const int lv = Saturate<int>(fish.fish_score);
    // Two or more traces in one message form a small tide; a single one is a snake or an ordinary
    // fish.
    if (arrivals.list.size() > 1) {
        world.AddFishTide(std::make_unique<FishTideSmall>(arrivals.list, MessageAge(), world));
    } else if (IsSnake(fish.fish_kind)) {
        world.AddSnakeFish(fish.fish_id, fish.fish_kind, fish.path_id, lv, MessageAge(), fish.HP, fish.HP);
    } else {
        world.AddFish(fish.fish_id, fish.fish_kind, fish.path_id, lv, MessageAge(), false);
    }
}

void PlayHandlers::OnFishTide(const CMD_S_SwitchScene& tide) {
    FishGame& world = *m_room.CurGame();
    // Has to come before the tide is added, or its own fish would be driven out too.
    world.DriveOutFish(FishGame::Exit::Tide);
    world.AddFishTide(std::make_unique<FishTideSpecial>(tide, MessageAge(), world));
    if (m_room.Hud()) m_room.Hud()->OnFishTide();
}

void PlayHandlers::OnResetBulletID(const CMS_S_ResetBulletID_3DRP& reset) {
    m_room.CurGame()->SyncBulletId(reset.bullet_id);
}

void PlayHandlers::OnFire(FishPlayer& player, const CMD_S_UserFire_3DRP& shot) {
    const ShotOrder order{shot.bullet_mulriple, shot.bullet_id, shot.bullet_kind};
    if (shot.lock_fishid > 0) {
        // The fish may already be gone from this world. The lock is then dropped and the shot
        // still goes out, along its angle.
        if (Fish* target = m_room.CurGame()->GetFish(shot.lock_fishid, false)) {
            player.SetLockFish(target);
            return player.Fire(*target, order);
        }
        player.OverLock();
    }
    player.Fire(shot.angle, order);
}

void PlayHandlers::OnCatchFish(FishPlayer& player, const CMD_S_CatchFish& caught) {
    m_room.WorldOutcomes()->OnCacthFish(caught);
    // Must precede the player's own handling, because listeners of OnWealthGodScore are promised
    // the total before the player is credited.
    if (caught.ExAccumulativeScore > 0) m_room.OnWealthGodScore(player, caught.ExAccumulativeScore);
    player.OnCatchFish(caught);
}

void PlayHandlers::OnCatchSweepFish(const CMD_S_CatchSweepFish_3DRP& notice) {
    m_room.WorldOutcomes()->OnCatchSweepFish(notice);
}

void PlayHandlers::OnCatchSweepFishResult(const CMD_S_CatchSweepFishResult_3DRP& result) {
    m_room.WorldOutcomes()->OnCatchSweepFishResult(result);
    // The seat is looked up here and not by OnForSeat, so that the outcomes above are told even
    // when nobody sits in the chair.
    FishPlayer* player = m_room.GetPlayerByChairId(result.chair_id);
    if (!player) return;
    if (result.extra_score > 0) m_room.OnWealthGodScore(*player, result.extra_score);
    player->OnCatchSweepFishResult(result);
}

void PlayHandlers::OnExtraDrop(const CMD_S_ExtraCatch& drop) {
    m_room.WorldOutcomes()->OnExtraDrop(drop);
    if (m_room.Hud()) m_room.Hud()->OnExtraDrop(drop);
}

}  // namespace tidehall
