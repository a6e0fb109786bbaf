// The hall's features that arrive on the room socket: red packs, the lottery, quests, level-ups, activities, notices.
#pragma once

#include "fish/session/room/room_listener.h"
#include "net/protocol/records/room.h"

namespace tidehall {

// Holds no data beyond what its base keeps. The handlers are private because they are reached
// through the subscriptions alone.
class ExtraHandlers : public RoomListener {
public:
    // Subscribes at once, so the object must not outlive the room; FishGameMgr owns it and drops
    // it in UnRegisterRequest.
    explicit ExtraHandlers(FishGameMgr& room);

private:
    void OnRedPack(const CMD_S_RdyRedPack& announcement);
    void OnStartRedPack();
    void OnSendRedPack(const CMD_S_SendRedPack& win);
    void OnEndRedPack();
    void OnRedPackError(const CMD_S_RedPackError& refusal);

    // Both answers to a draw must end the loading screen.
    void OnLotteryBack(const CMD_S_Lottery& draw);
    void OnLotteryLose(const CMD_S_LotteryError& refusal);

    void OnQuestData(const CMD_Base_QuestUpdate& quests);
    void OnPlayedTime(const CMD_Base_QuestPlayedTime& time);
    void OnTimeLimitTasks(const CMD_S_UpdateTimeLimitTasks& tasks);
    void OnActivityState(const CMD_S_ActivityState& activity);
    void OnAllActivityState(const CMD_S_AllActivityState& activities);

    // The handlers that take a player are bound by chair, the others get the bare message.
    void OnLevelUp(FishPlayer& player, const CMD_S_UsrLelUp& levelUp);
    void OnPlayerAddGold(FishPlayer& player, const CMD_S_UsrScoreChange& change);
    void OnSetExScore(FishPlayer& player, const CMD_S_SetExTime& period);
    void OnSVipInfo(const CMD_S_SVipInfo& vip);
    void OnNoticeInfo(const CMD_CM_SystemMessage& message);
};

}  // namespace tidehall
