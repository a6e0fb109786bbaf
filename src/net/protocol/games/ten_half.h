// Ten-and-a-half's messages on the room socket. Numbers and records that are not here are those of hundred.h.
// Points count in halves.
#pragma once

#include "net/protocol/games/hundred.h"

namespace tidehall::sdb {

// Sizes Cards, and with it the wire: five bytes travel however many cards were dealt, so another
// value would move each field behind a hand in CMD_S_StatusPlay and CMD_S_GameEnd.
constexpr int kMostCards = 5;
// Ten and a half counted in halves, 21 / 2 = 10.5; on the same scale 7.5 is 15.
constexpr int kTenAndAHalf = 21;

// The phases after betting.
constexpr uint8_t GAME_SCENE_BANKER_SELECT = 101;
constexpr uint8_t GAME_SCENE_CUSTOM_SELECT = 102;
constexpr uint8_t GAME_SCENE_GAME_END = 103;

constexpr uint16_t SUB_S_BANKER_SELECT = 120;  // CMD_S_BackCard
constexpr uint16_t SUB_S_CUSTOM_SELECT = 121;  // CMD_S_SenceCustom
constexpr uint16_t SUB_S_CONTINUE_CARD = 122;  // CMD_S_GetCard
constexpr uint16_t SUB_S_STOP_CARD = 123;      // CMD_S_StopCard
constexpr uint16_t SUB_C_CONTINUE_CARD = 4;    // one zero byte
constexpr uint16_t SUB_C_STOP_CARD = 5;        // one zero byte

using Cards = std::array<uint8_t, kMostCards>;

// Fields travel packed in PACKET_FIELDS order, so lUserMaxScore starts at byte 1, not at its
// aligned offset in memory. A payload that ends early leaves the fields it did not reach at zero,
// and the record alone does not tell that from a zero that was sent.
struct CMD_S_StatusFree : PacketBase {
    uint8_t cbTimeLeave{};
    int64_t lUserMaxScore{};
    uint16_t wBankerUser{};
    uint16_t cbBankerTime{};
    int64_t lBankerWinScore{};
    int64_t lBankerScore{};
    int64_t lBankerCurGameScore{};
    uint8_t bEnableSysBanker{};
    int64_t lApplyBankerCondition{};
    int64_t lAreaLimitScore{};
    FixedText<hundred::SERVER_LEN> szGameRoomName;
    PACKET_FIELDS(cbTimeLeave, lUserMaxScore, wBankerUser, cbBankerTime, lBankerWinScore, lBankerScore,
                  lBankerCurGameScore, bEnableSysBanker, lApplyBankerCondition, lAreaLimitScore, szGameRoomName)
};

// Holds both hands and the lEnd scores beside the figures of CMD_S_StatusFree, but in another
// order: cbTimeLeave is byte 0 there and byte 115 here, so neither layout can be read as the
// other. The fields before szGameRoomName take 117 bytes.
struct CMD_S_StatusPlay : PacketBase {
    int64_t lAllJettonScore{};
    int64_t lUserJettonScore{};
    int64_t lUserMaxScore{};
    int64_t lApplyBankerCondition{};
    int64_t lAreaLimitScore{};
    Cards cbTableCardArray{};
    // The codec does not compare this with kMostCards. All five entries of the hand travel
    // whatever it says, so code that loops up to it has to bound it first.
    uint8_t cbBankerCardCount{};
    uint8_t cbBankerCardPoint{};
    Cards cbUserCardArray{};
    uint8_t cbUserCardCount{};
    uint8_t cbUserCardPoint{};
    uint16_t wBankerUser{};
    uint16_t cbBankerTime{};
    int64_t lBankerWinScore{};
    int64_t lBankerScore{};
    int64_t lBankerCurGameScore{};
    uint8_t bEnableSysBanker{};
    int64_t lEndBankerScore{};
    int64_t lEndUserScore{};
    int64_t lEndUserReturnScore{};
    int64_t lEndRevenue{};
    uint8_t cbTimeLeave{};
    uint8_t cbGameStatus{};
    FixedText<hundred::SERVER_LEN> szGameRoomName;
    PACKET_FIELDS(lAllJettonScore, lUserJettonScore, lUserMaxScore, lApplyBankerCondition, lAreaLimitScore,
                  cbTableCardArray, cbBankerCardCount, cbBankerCardPoint, cbUserCardArray, cbUserCardCount,
                  cbUserCardPoint, wBankerUser, cbBankerTime, lBankerWinScore, lBankerScore, lBankerCurGameScore,
                  bEnableSysBanker, lEndBankerScore, lEndUserScore, lEndUserReturnScore, lEndRevenue, cbTimeLeave,
                  cbGameStatus, szGameRoomName)
};

struct CMD_S_GameFree : PacketBase {
    uint8_t cbTimeLeave{};
    int32_t nListUserCount{};
    PACKET_FIELDS(cbTimeLeave, nListUserCount)
};

// The first five fields take 8 bytes, so the two scores start at bytes 8 and 16, and
// isContinuePlace is byte 24, the last.
struct CMD_S_GameStart : PacketBase {
    uint8_t bContiueCard{};
    uint8_t cbTimeLeave{};
    uint16_t wChipRobotCount{};
    uint16_t wApplyAndroid{};
    uint16_t wBankerUser{};
    int64_t lBankerScore{};
    int64_t lUserMaxScore{};
    uint8_t isContinuePlace{};
    PACKET_FIELDS(bContiueCard, cbTimeLeave, wChipRobotCount, wApplyAndroid, wBankerUser, lBankerScore, lUserMaxScore,
                  isContinuePlace)
};

struct CMD_S_PlaceJetton : PacketBase {
    uint16_t wChairID{};
    uint8_t cbJettonArea{};
    int64_t lJettonScore{};
    uint16_t wDelay{};
    uint8_t cbAndroid{};
    PACKET_FIELDS(wChairID, cbJettonArea, lJettonScore, wDelay, cbAndroid)
};

// 67 bytes: 15 for the time and the two hands with their counts and points, 48 for six scores, and
// 4 for nBankerTime, which has 32 bits here while the status records hold cbBankerTime in 16.
struct CMD_S_GameEnd : PacketBase {
    uint8_t cbTimeLeave{};
    Cards cbTableCardArray{};  // the banker's
    uint8_t cbBankerCardCount{};
    uint8_t cbBankerCardPoint{};
    Cards cbUserCardArray{};
    uint8_t cbUserCardCount{};  // 0 for a client that took no part
    uint8_t cbUserCardPoint{};
    int64_t lBankerScore{};  // won or lost in this round, as is lUserScore
    int64_t lBankerTotallScore{};
    int32_t nBankerTime{};
    int64_t lUserScore{};
    int64_t lUserReturnScore{};
    int64_t lAllJettonScore{};
    int64_t lRevenue{};
    PACKET_FIELDS(cbTimeLeave, cbTableCardArray, cbBankerCardCount, cbBankerCardPoint, cbUserCardArray, cbUserCardCount,
                  cbUserCardPoint, lBankerScore, lBankerTotallScore, nBankerTime, lUserScore, lUserReturnScore,
                  lAllJettonScore, lRevenue)
};

struct CMD_S_ApplyBanker : PacketBase {
    uint16_t wApplyUser{};
    uint32_t dwApplyUserUserID{};
    PACKET_FIELDS(wApplyUser, dwApplyUserUserID)
};

// 4 bytes on the wire but usually 6 in memory, where wChairID is aligned to an even offset, so the
// struct cannot be copied to or from a payload in one piece.
struct CMD_S_BackCard : PacketBase {
    uint8_t cbCard{};  // the client's first card; 0 when it takes no part
    uint16_t wChairID{};
    uint8_t cbTimeLeave{};
    PACKET_FIELDS(cbCard, wChairID, cbTimeLeave)
};

struct CMD_S_SenceCustom : PacketBase {
    uint8_t cbTimeLeave{};
    PACKET_FIELDS(cbTimeLeave)
};

struct CMD_S_GetCard : PacketBase {
    uint8_t cbCard{};  // 0 for another player's card
    uint16_t wChairID{};
    PACKET_FIELDS(cbCard, wChairID)
};

// cbPoint is in halves: 15 stands for seven and a half, and 21 equals kTenAndAHalf.
struct CMD_S_StopCard : PacketBase {
    uint8_t cbCount{};
    uint8_t cbPoint{};
    uint16_t wChairID{};
    PACKET_FIELDS(cbCount, cbPoint, wChairID)
};

}  // namespace tidehall::sdb
