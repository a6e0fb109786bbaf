// Quests and the tutorial's progress. The same records travel on both sockets.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_list.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

enum enQuestId : int32_t {
    kQID_Root = 1,
    kQID_PlazzDailyMin = 2,
    kQID_ShareGame = 2,
    kQID_SignIn = 3,
    kQID_UseItem = 4,
    kQID_KillBoss = 5,
    kQID_UseGold = 6,
    kQID_KillFish = 7,
    kQID_PlayedTime = 8,
    kQID_RobMoney = 9,
    kQID_Diamond = 10,
    kQID_Pay = 11,
    kQID_PlazzDailyMax = 11,
    kQID_BoxMin = 10000,
    kQID_Box1 = 10000,
    kQID_Box2 = 10001,
    kQID_Box3 = 10002,
    kQID_Box4 = 10003,
    kQID_Box5 = 10004,
    kQID_BoxMax = 10004,
    kQID_TutorialMin = 20000,
    kQID_TutorialAnyFish = 20000,
    kQID_TutorialUseFreeze = 20001,
    kQID_TutorialUseLock = 20002,
    kQID_TutorialLvlUpBattery = 20003,
    kQID_TutorialKillAwardFish = 20004,
    kQID_TutorialRandomAward = 20005,
    kQID_TutorialRobMoney = 20006,
    kQID_TutorialLvlUpBatteryTo = 20007,
    kQID_TutorialEnterMoreRateRoom = 20008,
    kQID_TutorialPlayedTime = 20009,
    kQID_TutorialMax = 20009,
    kQID_Award_FreeGoldMin = 30000,
    kQID_Award_FreeGold1 = 30000,
    kQID_Award_FreeGold2 = 30001,
    kQID_Award_FreeGold3 = 30002,
    kQID_Award_FreeGold4 = 30003,
    kQID_Award_FreeGold5 = 30004,
    kQID_Award_FreeGoldMax = 30004,
    kQID_DummyMin = 50000,
    kQID_DummyShareGameInGame = 50000,
    kQID_DummyAwardsOfNewAccount = 50001,
    kQID_DummyMax = 50001,
    kQID_Dummy_FreeGoldMin = 50300,
    kQID_Dummy_FreeGold1 = 50300,
    kQID_Dummy_FreeGold2 = 50301,
    kQID_Dummy_FreeGold3 = 50302,
    kQID_Dummy_FreeGold4 = 50303,
    kQID_Dummy_FreeGold5 = 50304,
    kQID_Dummy_FreeGoldMax = 50304,
};

// The award of a performable quest can be claimed.
enum enQuestState : int32_t {
    kQS_Invalid,
    kQS_Traceable,
    kQS_Acceptable,
    kQS_Doing,
    kQS_Performable,
    kQS_Done,
    kQS_Max,
};

struct stLoginMsgQuestInfo : PacketBase {
    int32_t qck_{};
    int32_t quest_id_{};
    enQuestState state_{};
    int64_t scc_{};                // the progress counter
    TerminatedAscii<1024> scp_;    // the progress of each condition: "3,0,12"
    TerminatedAscii<127> awards_;  // the award items taken: "[0,2]"
    PACKET_FIELDS(qck_, quest_id_, state_, scc_, scp_, awards_)

    // The numbers in the two texts. What is no number is skipped.
    std::vector<int32_t> GetScpList() const;
    std::vector<int32_t> GetAwardsList() const;
};

struct CMD_Base_QuestUpdate : PacketBase {
    CountedList<stLoginMsgQuestInfo, uint8_t, 50> quests_;
    PACKET_FIELDS(quests_)
};

struct CMD_Base_QuestWantAward : PacketBase {
    int32_t user_id_{};
    int32_t quest_id_{};
    int32_t item_idx_{};  // -1 takes every item
    PACKET_FIELDS(user_id_, quest_id_, item_idx_)
};

// What CMD_Base_RequestModifyQuest reports.
enum enType : int32_t {
    kAccept,
    kSatisfyCond,
    kSatisfyAcceptableCond,
    kSatisfyCompositeCond,
    kSatisfyDoneCond,
    kGiveUp,
};

struct CMD_Base_RequestModifyQuest : PacketBase {
    int32_t user_id_{};
    int32_t quest_id_{};
    enType type_{};
    int32_t cond_idx_{};
    int64_t scc_{};
    FixedText<1024> scp_;
    PACKET_FIELDS(user_id_, quest_id_, type_, cond_idx_, scc_, scp_)
};

struct CMD_Base_QuestActiveChanged : PacketBase {
    int64_t active_{};
    int64_t active_addition_{};
    int32_t is_revert_{};
    PACKET_FIELDS(active_, active_addition_, is_revert_)
};

struct CMD_Base_QuestGoldChanged : PacketBase {
    int64_t gold_{};
    int64_t gold_addition_{};
    PACKET_FIELDS(gold_, gold_addition_)
};

enum enQuestAwardItemType : int32_t {
    kQAIT_Diamond,
    kQAIT_LockProp,
};

struct CMD_Base_QuestItemChanged : PacketBase {
    enQuestAwardItemType item_type_{};
    int64_t diamond_{};
    int64_t diamond_addition_{};
    PACKET_FIELDS(item_type_, diamond_, diamond_addition_)
};

struct CMD_Base_QuestPlayedTime : PacketBase {
    int64_t played_time_{};
    PACKET_FIELDS(played_time_)
};

struct CMD_GP_GreenHand_Message : PacketBase {
    uint32_t dw_GreenHand_UserID{};
    std::array<char16_t, 20> ll_GreenHand_Code{};  // '1' for each guide step that is done
    PACKET_FIELDS(dw_GreenHand_UserID, ll_GreenHand_Code)
};

}  // namespace tidehall
