// What a fish room tells the windows and features around it. FishGameMgr has all of these lists.
#pragma once

#include <string>

#include "app/account/user_data.h"
#include "base/callback.h"
#include "net/protocol/records/fish_events.h"
#include "net/protocol/records/fish_play.h"

namespace tidehall {

class FishPlayer;

// A wealth-god period of one seat.
struct WealthGodPeriod {
    int64_t total = 0;
    float seconds = 0;
    // 0 for a new period; 1 for one that was already running when the own player arrived.
    int stage = 0;
};

struct FishRoomEvents {
    // --- The stay

    // The HUD is about to show its first frame.
    CallbackList<> OnHudStart;
    // The start is over and the players are seated; again after each change of table.
    CallbackList<> OnRoomStarted;
    // The own player has sat down at another table, whose state has yet to arrive.
    CallbackList<> OnRoomRestart;
    // That state has arrived: the old table's players are forgotten, and the new ones not yet seated.
    CallbackList<> OnRoomReset;
    // The player is still seated during the call.
    CallbackList<FishPlayer&> OnPlayerLeave;

    // --- Cannons and levels

    CallbackList<FishPlayer&> CannonSwitchCallBack;
    // The own player's level has risen; FishGameMgr::UseData holds the rewards.
    CallbackList<GradeType, int> OnVipChange;
    // The VIP level and nickname of someone who has come in.
    CallbackList<int, const std::string&> OnSVipInfo;

    // --- Wealth god

    CallbackList<FishPlayer&, const WealthGodPeriod&> OnWealthGodStart;
    // With the total held back so far, before the player is credited.
    CallbackList<FishPlayer&, int64_t> OnWealthGodScore;
    CallbackList<FishPlayer&> OnWealthGodOver;

    // --- Red packs

    CallbackList<const CMD_S_RdyRedPack&> OnRedPackReady;
    // Right after OnRedPackReady.
    CallbackList<> OnActionRedPack;
    CallbackList<> OnRedPackStart;
    // The own player's win. Whoever shows it credits the gold.
    CallbackList<const CMD_S_SendRedPack&> OnRedPackWin;
    CallbackList<const CMD_S_RedPackError&> OnRedPackError;
    CallbackList<> OnRedPackEnd;

    // --- Others

    // The own player's prize. It exists in the configuration, and its gold is already credited.
    CallbackList<const CMD_S_Lottery&> OnLotteryBack;
    CallbackList<const CMD_S_UpdateTimeLimitTasks&> OnTimeLimitTasks;
    CallbackList<int, bool> OnActivityStateChange;
};

}  // namespace tidehall
