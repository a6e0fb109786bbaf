// The records of the car race. See hundred.h for the commands and the records that it shares.
#pragma once

#include "net/protocol/games/hundred.h"

namespace tidehall::car {

// The wire counts areas from 0.
constexpr int kAreaCount = 8;
// A slot is a place on the wheel, not an area; resultTransition leads from one to the other. Area
// 7 is paid by slots 0, 8 and 14, but area 4 by slot 6 alone.
constexpr int kSlotCount = 16;
constexpr std::array<int64_t, 5> kChips{100, 1'000, 10'000, 100'000, 1'000'000};

// The area that each slot of the wheel pays. Slot 14 breaks the pattern, as it does on the servers.
constexpr std::array<int, kSlotCount> resultTransition{7, 3, 6, 2, 5, 1, 4, 0, 7, 3, 6, 2, 5, 1, 7, 0};

using JettonScores = std::array<int64_t, kAreaCount>;
using Multiples = std::array<uint16_t, kSlotCount>;

// The fields stand in another order than in CMD_S_StatusPlays, where cbTimeLeave comes near the
// end, so the two cannot share a reader.
struct CMD_S_StatusFrees : PacketBase {
    uint8_t cbTimeLeave{};
    int64_t lUserMaxScore{};
    // Zero-initialised, which is a chair number. No banker is INVALID_CHAIR, so an unfilled record
    // must not be taken for that.
    uint16_t wBankerUser{};
    uint16_t cbBankerTime{};  // rounds served
    int64_t lBankerWinScore{};
    int64_t lBankerScore{};
    uint8_t bEnableSysBanker{};
    // One entry for each of the 16 slots, so index it with a slot and not with one of the 8 areas.
    Multiples wMultiple{};
    int64_t lApplyBankerCondition{};
    int64_t lAreaLimitScore{};
    FixedText<hundred::SERVER_LEN> szGameRoomName;
    int64_t lCurJackpot{};
    uint16_t MaxApplyBankerCount{};
    PACKET_FIELDS(cbTimeLeave, lUserMaxScore, wBankerUser, cbBankerTime, lBankerWinScore, lBankerScore,
                  bEnableSysBanker, wMultiple, lApplyBankerCondition, lAreaLimitScore, szGameRoomName, lCurJackpot,
                  MaxApplyBankerCount)
};

struct CMD_S_StatusPlays : PacketBase {
    // Eight areas and nothing more. Niuniu's type of the same name ends with a total, but here a
    // total has to be added up.
    JettonScores lAllJettonScore{};
    JettonScores lUserJettonScor{};
    int64_t lUserMaxScore{};
    int64_t lApplyBankerCondition{};
    int64_t lAreaLimitScore{};
    // One byte despite its name. Check that it is below kSlotCount before looking it up in
    // resultTransition.
    uint8_t cbTableCardArray{};  // the last winning slot
    uint16_t wBankerUser{};
    uint16_t cbBankerTime{};
    int64_t lBankerWinScore{};
    int64_t lBankerScore{};
    uint8_t bEnableSysBanker{};
    int64_t lEndUserScore{};
    int64_t lEndUserReturnScore{};
    int64_t lEndRevenue{};
    Multiples wMultiple{};
    uint8_t cbTimeLeave{};
    uint8_t cbGameStatus{};
    FixedText<hundred::SERVER_LEN> szGameRoomName;
    int64_t lCurJackpot{};
    uint16_t MaxApplyBankerCount{};
    PACKET_FIELDS(lAllJettonScore, lUserJettonScor, lUserMaxScore, lApplyBankerCondition, lAreaLimitScore,
                  cbTableCardArray, wBankerUser, cbBankerTime, lBankerWinScore, lBankerScore, bEnableSysBanker,
                  lEndUserScore, lEndUserReturnScore, lEndRevenue, wMultiple, cbTimeLeave, cbGameStatus, szGameRoomName,
                  lCurJackpot, MaxApplyBankerCount)
};

struct CMD_S_GameFrees : PacketBase {
    uint8_t cbTimeLeave{};
    PACKET_FIELDS(cbTimeLeave)
};

struct CMD_S_GameStarts : PacketBase {
    uint8_t cbTimeLeave{};
    uint16_t wChipRobotCount{};
    uint16_t wApplyAndroid{};
    uint16_t wBankerUser{};
    int64_t lBankerScore{};
    int64_t lUserMaxScore{};
    // The repeat itself is asked for with hundred::CMD_C_PlaceJetton, its flag set and area and
    // score 0.
    uint8_t isContinuePlace{};  // the last round's bets may be repeated
    PACKET_FIELDS(cbTimeLeave, wChipRobotCount, wApplyAndroid, wBankerUser, lBankerScore, lUserMaxScore,
                  isContinuePlace)
};

// cbAndroid comes before wDelay here, while niuniu's record has the delay first, so neither can
// stand in for the other.
struct CMD_S_PlaceJettons : PacketBase {
    uint16_t wChairID{};
    uint8_t cbJettonArea{};
    int64_t lJettonScore{};
    uint8_t cbAndroid{};
    uint16_t wDelay{};  // milliseconds until the bet is shown
    uint8_t isContinuePlaceJetton{};
    PACKET_FIELDS(wChairID, cbJettonArea, lJettonScore, cbAndroid, wDelay, isContinuePlaceJetton)
};

struct CMD_S_GameEnds : PacketBase {
    uint8_t cbTimeLeave{};
    // Slot 14, for example, gives area 7 through resultTransition, and slot 6 gives area 4.
    uint8_t cbTableCardArray{};  // the winning slot
    int64_t lBankerWinScore{};
    int64_t lBankerTotallScore{};
    int32_t nBankerTime{};
    int64_t lUserWinScore{};
    int64_t lUserReturnScore{};
    int64_t lRevenue{};
    int64_t lCurJackpot{};
    int64_t lUserGetJackpot{};
    // Indexed by area, unlike cbTableCardArray above, which is a slot.
    std::array<uint8_t, kAreaCount> bWinMen{};
    PACKET_FIELDS(cbTimeLeave, cbTableCardArray, lBankerWinScore, lBankerTotallScore, nBankerTime, lUserWinScore,
                  lUserReturnScore, lRevenue, lCurJackpot, lUserGetJackpot, bWinMen)
};

// Names one applicant, not the queue, so a client that shows the queue has to keep its own list.
// Pai-gow's record sends the whole queue instead.
struct CMD_S_ApplyBankers : PacketBase {
    uint16_t wApplyUser{};
    uint32_t dwApplyUserUserID{};
    uint8_t isAndroid{};
    PACKET_FIELDS(wApplyUser, dwApplyUserUserID, isAndroid)
};

}  // namespace tidehall::car
