// Pai-gow's messages on the room socket. Numbers and records that are not here are those of hundred.h.
#pragma once

#include "net/protocol/games/hundred.h"

namespace tidehall::hlzz {

// The length of both bet arrays in CMD_S_StatusPlay. An area number from the wire must be below it
// before it indexes them.
constexpr int kAreaSlots = 7;
constexpr int kHandCount = 4;
// The queue arrays have this fixed length on the wire, and cbApplyCnt says how many entries count.
// Limit a loop to the smaller of the two.
constexpr int kLongestQueue = 30;

// A tile is a kind and a value.
constexpr uint8_t LOGIC_MASK_COLOR = 0xF0;
// The masks do not shift: tile 0x2C gives kind 0x20 and value 12.
constexpr uint8_t LOGIC_MASK_VALUE = 0x0F;

constexpr uint16_t SUB_S_SEND_RECORD = 106;        // tagServerGameRecord
// Differs from hundred.h, where the same result is 113.
constexpr uint16_t SUB_S_OCCUPYSEAT = 111;         // hundred::CMD_S_OccupySeat_result
// hundred.h uses 113 for the result of taking a seat. Dispatching pai-gow with the constants of
// that header would read the wrong record, so use the ones of this namespace.
constexpr uint16_t SUB_S_UPDATE_OCCUPYSEAT = 113;  // hundred::CMD_S_UpdateOccupySeat
constexpr uint16_t SUB_C_CONTINUEBET = 11;         // CMD_C_UserContinueBet

using Hand = std::array<uint8_t, 2>;
// In dealing order: hand h lies at table position (dice sum + h) mod 4, and position 0 is the banker's.
using Hands = std::array<Hand, kHandCount>;
using QueueChairs = std::array<uint16_t, kLongestQueue>;

struct CMD_S_StatusFree : PacketBase {
    uint8_t cbTimeLeave{};
    int64_t lUserScore{};
    int64_t lMaxBetScore{};
    uint16_t wBankerUser{};
    uint16_t cbBankerTime{};
    int64_t lBankerWinScore{};
    int64_t lBankerScore{};
    uint8_t bEnableSysBanker{};
    int64_t lApplyBankerCondition{};
    int64_t lAreaLimitScore{};
    FixedText<hundred::SERVER_LEN> szGameRoomName;
    PACKET_FIELDS(cbTimeLeave, lUserScore, lMaxBetScore, wBankerUser, cbBankerTime, lBankerWinScore, lBankerScore,
                  bEnableSysBanker, lApplyBankerCondition, lAreaLimitScore, szGameRoomName)
};

// Holds the hands in dealing order but no dice, so the table position of each hand cannot be
// worked out from this record alone.
struct CMD_S_StatusPlay : PacketBase {
    std::array<int64_t, kAreaSlots> lAllJettonScore{};
    std::array<int64_t, kAreaSlots> lUserJettonScore{};
    int64_t lUserScore{};
    int64_t lMaxBetScore{};
    int64_t lApplyBankerCondition{};
    int64_t lAreaLimitScore{};
    Hands cbTableCardArray{};
    uint16_t wBankerUser{};
    uint16_t cbBankerTime{};
    int64_t lBankerWinScore{};
    int64_t lBankerScore{};
    uint8_t bEnableSysBanker{};
    int64_t lEndBankerScore{};
    int64_t lEndUserScore{};
    int64_t lEndUserReturnScore{};
    int64_t lEndRevenue{};
    uint8_t cbTimeLeave{};
    uint8_t cbGameStatus{};
    FixedText<hundred::SERVER_LEN> szGameRoomName;
    PACKET_FIELDS(lAllJettonScore, lUserJettonScore, lUserScore, lMaxBetScore, lApplyBankerCondition, lAreaLimitScore,
                  cbTableCardArray, wBankerUser, cbBankerTime, lBankerWinScore, lBankerScore, bEnableSysBanker,
                  lEndBankerScore, lEndUserScore, lEndUserReturnScore, lEndRevenue, cbTimeLeave, cbGameStatus,
                  szGameRoomName)
};

struct CMD_S_GameFree : PacketBase {
    uint8_t cbTimeLeave{};
    uint16_t wCurrentBanker{};
    int32_t nBankerTime{};
    uint8_t bStressCfg{};
    PACKET_FIELDS(cbTimeLeave, wCurrentBanker, nBankerTime, bStressCfg)
};

// Has no isContinuePlace flag, unlike the same message of niuniu and the car race. Repeating bets
// has a command of its own here, SUB_C_CONTINUEBET.
struct CMD_S_GameStart : PacketBase {
    uint16_t wBankerUser{};
    int64_t lBankerScore{};
    int64_t lUserScore{};
    uint8_t cbTimeLeave{};
    int32_t nChipRobotCount{};
    PACKET_FIELDS(wBankerUser, lBankerScore, lUserScore, cbTimeLeave, nChipRobotCount)
};

struct CMD_S_PlaceJetton : PacketBase {
    uint16_t wChairID{};
    uint8_t cbJettonArea{};
    int64_t lJettonScore{};
    uint8_t bIsAndroid{};
    uint16_t wDelay{};
    PACKET_FIELDS(wChairID, cbJettonArea, lJettonScore, bIsAndroid, wDelay)
};

struct CMD_S_GameEnd : PacketBase {
    uint8_t cbTimeLeave{};
    // With dice 5 and 2 the sum is 7, so hand 0 lies at position 3 and hand 1 at position 0, the
    // banker's. Hands 2 and 3 follow at 1 and 2.
    Hands cbTableCardArray{};
    uint8_t cbLeftCardCount{};
    // Add the low byte and the high byte for the dice sum: 0x0502 gives 7. Which die is in which
    // byte does not matter for dealing.
    uint16_t bcFirstCard{};  // the two dice, one in each byte
    uint16_t wCurrentBanker{};
    int64_t lBankerScore{};  // won or lost in this round, as is lUserScore
    int64_t lBankerTotallScore{};
    int32_t nBankerTime{};
    int64_t lUserScore{};
    int64_t lUserReturnScore{};
    int64_t lRevenue{};
    PACKET_FIELDS(cbTimeLeave, cbTableCardArray, cbLeftCardCount, bcFirstCard, wCurrentBanker, lBankerScore,
                  lBankerTotallScore, nBankerTime, lUserScore, lUserReturnScore, lRevenue)
};

// Carries the whole queue after the change, so a client can replace its list instead of editing
// it. Entries from cbApplyCnt on are not part of the queue.
struct CMD_S_ApplyBanker : PacketBase {
    uint16_t wApplyUser{};
    uint8_t cbApplyCnt{};  // the queue's length afterwards
    QueueChairs ApplyUserArray{};
    PACKET_FIELDS(wApplyUser, cbApplyCnt, ApplyUserArray)
};

struct CMD_S_CancelBanker : PacketBase {
    uint16_t wCancelUserChairId{};
    uint8_t cbApplyCnt{};
    QueueChairs ApplyUserArray{};
    PACKET_FIELDS(wCancelUserChairId, cbApplyCnt, ApplyUserArray)
};

// Shares its name with the record in hundred.h but not its layout: the queue and the previous
// banker's chair take the place of the user id.
struct CMD_S_ChangeBanker : PacketBase {
    uint16_t wBankerUser{};
    int64_t lBankerScore{};
    uint8_t cbApplyCnt{};
    QueueChairs ApplyUserArray{};
    uint16_t wLastBankerUser{};
    PACKET_FIELDS(wBankerUser, lBankerScore, cbApplyCnt, ApplyUserArray, wLastBankerUser)
};

// Each is 1 when that door has won.
struct tagServerGameRecord : PacketBase {
    // A byte for each door, where niuniu's record of the same name has an array of four areas.
    uint8_t bWinShunMen{};
    uint8_t bWinDuiMen{};
    uint8_t bWinDaoMen{};
    PACKET_FIELDS(bWinShunMen, bWinDuiMen, bWinDaoMen)
};

// Carries no fail type, unlike the record in hundred.h, so the reason for a refusal cannot be read
// from it.
struct CMD_S_PlaceJettonFail : PacketBase {
    uint16_t wPlaceUser{};
    uint8_t lJettonArea{};
    int64_t lPlaceScore{};
    PACKET_FIELDS(wPlaceUser, lJettonArea, lPlaceScore)
};

// Ends after the score. The record in hundred.h has a repeat flag behind it, which is not part of
// this message.
struct CMD_C_PlaceJetton : PacketBase {
    uint8_t cbJettonArea{};
    int64_t lJettonScore{};
    PACKET_FIELDS(cbJettonArea, lJettonScore)
};

// Names a chair but no areas or amounts, so the bets to repeat have to be known to the receiver
// already.
struct CMD_C_UserContinueBet : PacketBase {
    uint16_t wChairId{};
    PACKET_FIELDS(wChairId)
};

}  // namespace tidehall::hlzz
