// The records of hundred-player niuniu. See hundred.h for the commands and the records that it shares.
#pragma once

#include "net/protocol/games/hundred.h"

namespace tidehall::niuniu {

// The wire counts areas from ID_TIAN_MEN. Hand 0 is the banker's, and the others are the areas'.
constexpr int AREA_COUNT = 4;
constexpr int ID_TIAN_MEN = 1;
constexpr int BANKER_INDEX = 0;
constexpr int kHandCount = AREA_COUNT + 1;
constexpr int kHandSize = 5;
// A player needs this much gold for each unit staked, and so does the banker.
constexpr int kCover = 10;
constexpr std::array<int64_t, 7> kChips{100, 1'000, 10'000, 100'000, 1'000'000, 5'000'000, 10'000'000};

enum emCardType : uint8_t {
    CT_ERROR = 0,
    CT_NONIU = 1,
    CT_SPECIAL_NIU1 = 2,  // and one more for each point
    CT_SPECIAL_NIU9 = 10,
    CT_SPECIAL_NIUNIU = 11,
    CT_SPECIAL_NIUYING = 12,
    CT_SPECIAL_NIUJING = 13,
    CT_SPECIAL_BOMEBOME = 14,
};

// A card has its suit in the high four bits and its rank, 1 to 13, in the low four.
using Hand = std::array<uint8_t, kHandSize>;
using Hands = std::array<Hand, kHandCount>;
using HandTypes = std::array<emCardType, kHandCount>;
// One entry for each area, then the total of all bets.
using JettonScores = std::array<int64_t, AREA_COUNT + 1>;

// An equal type counts for the banker.
constexpr bool AreaWins(const HandTypes& types, int area) {
    return types[area + 1] > types[BANKER_INDEX];
}

struct CMD_S_StatusFree : PacketBase {
    uint8_t cbTimeLeave{};
    int64_t lUserMaxScore{};
    uint16_t wBankerUser{};
    uint16_t cbBankerTime{};  // rounds served
    int64_t lBankerWinScore{};
    int64_t lBankerScore{};
    uint8_t bEnableSysBanker{};
    int64_t lApplyBankerCondition{};
    int64_t lAreaLimitScore{};
    FixedText<hundred::SERVER_LEN> szGameRoomName;
    PACKET_FIELDS(cbTimeLeave, lUserMaxScore, wBankerUser, cbBankerTime, lBankerWinScore, lBankerScore,
                  bEnableSysBanker, lApplyBankerCondition, lAreaLimitScore, szGameRoomName)
};

struct CMD_S_StatusPlay : PacketBase {
    JettonScores lAllJettonScore{};
    JettonScores lUserJettonScore{};
    int64_t lUserMaxScore{};
    int64_t lApplyBankerCondition{};
    int64_t lAreaLimitScore{};
    Hands cbTableCardArray{};
    HandTypes cbTableCardType{};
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
    PACKET_FIELDS(lAllJettonScore, lUserJettonScore, lUserMaxScore, lApplyBankerCondition, lAreaLimitScore,
                  cbTableCardArray, cbTableCardType, wBankerUser, cbBankerTime, lBankerWinScore, lBankerScore,
                  bEnableSysBanker, lEndBankerScore, lEndUserScore, lEndUserReturnScore, lEndRevenue, cbTimeLeave,
                  cbGameStatus, szGameRoomName)
};

struct CMD_S_GameFree : PacketBase {
    uint8_t cbTimeLeave{};
    int32_t nListUserCount{};
    PACKET_FIELDS(cbTimeLeave, nListUserCount)
};

struct CMD_S_GameStart : PacketBase {
    uint16_t wBankerUser{};
    int64_t lBankerScore{};
    int64_t lUserMaxScore{};
    uint8_t cbTimeLeave{};
    uint8_t bContiueCard{};
    int32_t nChipRobotCount{};
    uint8_t isContinuePlace{};  // the last round's bets may be repeated
    PACKET_FIELDS(wBankerUser, lBankerScore, lUserMaxScore, cbTimeLeave, bContiueCard, nChipRobotCount, isContinuePlace)
};

struct CMD_S_PlaceJetton : PacketBase {
    uint16_t wChairID{};
    uint8_t cbJettonArea{};
    int64_t lJettonScore{};
    uint16_t wDelay{};  // milliseconds until the bet is shown
    uint8_t bIsAndroid{};
    PACKET_FIELDS(wChairID, cbJettonArea, lJettonScore, wDelay, bIsAndroid)
};

struct tagServerGameRecord : PacketBase {
    std::array<uint8_t, AREA_COUNT> bWin{};  // 1 for each of Tian, Di, Xuan and Huang that beat the banker
    PACKET_FIELDS(bWin)
};

struct CMD_S_GameEnd : PacketBase {
    uint8_t cbTimeLeave{};
    Hands cbTableCardArray{};
    Hands cbTableCardSort{};
    HandTypes cbTableCardType{};
    uint8_t cbLeftCardCount{};
    uint8_t bcFirstCard{};
    int64_t lBankerScore{};  // the banker's result
    int64_t lBankerTotallScore{};
    uint32_t nBankerTime{};
    int64_t lUserScore{};  // the own result
    int64_t lUserReturnScore{};
    int64_t lRevenue{};
    tagServerGameRecord tagGameRecord;
    PACKET_FIELDS(cbTimeLeave, cbTableCardArray, cbTableCardSort, cbTableCardType, cbLeftCardCount, bcFirstCard,
                  lBankerScore, lBankerTotallScore, nBankerTime, lUserScore, lUserReturnScore, lRevenue, tagGameRecord)
};

struct CMD_S_ApplyBanker : PacketBase {
    uint16_t wApplyUser{};
    uint32_t dwApplyUserUserID{};
    PACKET_FIELDS(wApplyUser, dwApplyUserUserID)
};

}  // namespace tidehall::niuniu
