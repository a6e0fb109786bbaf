#include <gtest/gtest.h>

#include <numeric>

#include "net/protocol/games/car_race.h"
#include "net/protocol/games/niuniu.h"

namespace tidehall {
namespace {

static_assert(kWireSize<niuniu::CMD_S_StatusFree> == 110 && kWireSize<niuniu::CMD_S_StatusPlay> == 253);
static_assert(kWireSize<niuniu::CMD_S_GameFree> == 5 && kWireSize<niuniu::CMD_S_GameStart> == 25);
static_assert(kWireSize<niuniu::CMD_S_PlaceJetton> == 14 && kWireSize<niuniu::CMD_S_GameEnd> == 106);
static_assert(kWireSize<niuniu::CMD_S_ApplyBanker> == 6 && kWireSize<car::CMD_S_ApplyBankers> == 7);
static_assert(kWireSize<car::CMD_S_StatusFrees> == 152 && kWireSize<car::CMD_S_StatusPlays> == 306);
static_assert(kWireSize<car::CMD_S_GameFrees> == 1 && kWireSize<car::CMD_S_GameStarts> == 24);
static_assert(kWireSize<car::CMD_S_PlaceJettons> == 15 && kWireSize<car::CMD_S_GameEnds> == 70);
static_assert(kWireSize<hundred::CMD_S_ChangeBanker> == 14 && kWireSize<hundred::CMD_S_PlaceJettonFail> == 12);
static_assert(kWireSize<hundred::CMD_S_CancelBanker> == 70 && kWireSize<hundred::CMD_S_UpdateOccupySeat> == 16);
static_assert(kWireSize<hundred::CMD_S_OccupySeat_result> == 16);

// Each byte of the payload is its own offset, so a field's lowest byte tells where it was read.
template <class Record>
Record FromCountingBytes() {
    Bytes payload(kWireSize<Record>);
    std::iota(payload.begin(), payload.end(), uint8_t{0});
    return Deserialize<Record>(payload);
}

std::vector<int> Offsets(auto... fields) {
    return {static_cast<uint8_t>(fields)...};
}

using Places = std::vector<int>;

TEST(HundredRecords, NiuniuFieldsLieWhereTheServerPutsThem) {
    const auto free = FromCountingBytes<niuniu::CMD_S_StatusFree>();
    EXPECT_EQ(Offsets(free.cbTimeLeave, free.wBankerUser, free.cbBankerTime), (Places{0, 9, 11}));
    const auto play = FromCountingBytes<niuniu::CMD_S_StatusPlay>();
    EXPECT_EQ(Offsets(play.lAllJettonScore[4], play.lUserJettonScore[0], play.wBankerUser, play.cbBankerTime,
                      play.cbTimeLeave),
              (Places{32, 40, 134, 136, 187}));
    const auto start = FromCountingBytes<niuniu::CMD_S_GameStart>();
    EXPECT_EQ(Offsets(start.cbTimeLeave, start.isContinuePlace), (Places{18, 24}));
    const auto bet = FromCountingBytes<niuniu::CMD_S_PlaceJetton>();
    EXPECT_EQ(Offsets(bet.wChairID, bet.cbJettonArea, bet.lJettonScore, bet.wDelay), (Places{0, 2, 3, 11}));
    const auto end = FromCountingBytes<niuniu::CMD_S_GameEnd>();
    EXPECT_EQ(Offsets(end.cbTableCardArray[1][0], end.cbTableCardType[0], end.lBankerScore, end.nBankerTime,
                      end.lUserScore, end.tagGameRecord.bWin[3]),
              (Places{6, 51, 58, 74, 78, 105}));
}

TEST(HundredRecords, CarRaceFieldsLieWhereTheServerPutsThem) {
    const auto free = FromCountingBytes<car::CMD_S_StatusFrees>();
    EXPECT_EQ(Offsets(free.wBankerUser, free.cbBankerTime, free.bEnableSysBanker), (Places{9, 11, 29}));
    const auto play = FromCountingBytes<car::CMD_S_StatusPlays>();
    EXPECT_EQ(Offsets(play.lUserJettonScor[0], play.cbTableCardArray, play.wBankerUser, play.bEnableSysBanker,
                      play.lEndUserReturnScore, play.cbTimeLeave),
              (Places{64, 152, 153, 173, 182, 230}));
    const auto start = FromCountingBytes<car::CMD_S_GameStarts>();
    EXPECT_EQ(Offsets(start.cbTimeLeave, start.isContinuePlace), (Places{0, 23}));
    const auto bet = FromCountingBytes<car::CMD_S_PlaceJettons>();
    EXPECT_EQ(Offsets(bet.cbJettonArea, bet.lJettonScore, bet.wDelay), (Places{2, 3, 12}));
    const auto end = FromCountingBytes<car::CMD_S_GameEnds>();
    EXPECT_EQ(
        Offsets(end.cbTableCardArray, end.lBankerWinScore, end.nBankerTime, end.lUserWinScore, end.lUserGetJackpot),
        (Places{1, 2, 18, 22, 54}));
}

TEST(HundredRecords, SharedFieldsLieWhereTheServerPutsThem) {
    EXPECT_EQ(Offsets(FromCountingBytes<hundred::CMD_S_ChangeBanker>().dwBankerUserID,
                      FromCountingBytes<hundred::CMD_S_CancelBanker>().dwCancelApplyUserID,
                      FromCountingBytes<hundred::CMD_S_PlaceJettonFail>().bFailType,
                      FromCountingBytes<hundred::CMD_S_UpdateOccupySeat>().wOccupySeatChairIDArray[5],
                      FromCountingBytes<hundred::CMD_S_OccupySeat_result>().cbOccupySeatIndex),
              (Places{10, 2, 0, 10, 3}));
    EXPECT_EQ(
        ByteArray(hundred::CMD_C_PlaceJetton{.cbJettonArea = 3, .lJettonScore = 1000, .isContinuePlaceJetton = 1}),
        (Bytes{3, 0xE8, 3, 0, 0, 0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace tidehall
