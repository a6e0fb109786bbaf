/*
 * Holds the records of the hundred-player games to the server's layout. The sizes are checked at
 * compile time, but two fields that change places leave the size as it was, so the tests also read
 * records from counting bytes and compare where the fields begin. Messages that the client sends
 * are checked the other way round, by their exact bytes. A change to a record must therefore keep
 * both its size and the offsets given here.
 */
#include <gtest/gtest.h>

#include "net/protocol/counting_bytes.h"
#include "net/protocol/games/car_race.h"
#include "net/protocol/games/niuniu.h"
#include "net/protocol/games/pai_gow.h"
#include "net/protocol/games/ten_half.h"

namespace tidehall {
namespace {

static_assert(kWireSize<niuniu::CMD_S_StatusFree> == 110 && kWireSize<niuniu::CMD_S_StatusPlay> == 253);
static_assert(kWireSize<niuniu::CMD_S_GameFree> == 5 && kWireSize<niuniu::CMD_S_GameStart> == 25);
static_assert(kWireSize<niuniu::CMD_S_PlaceJetton> == 14 && kWireSize<niuniu::CMD_S_GameEnd> == 106);
static_assert(kWireSize<niuniu::CMD_S_ApplyBanker> == 6 && kWireSize<car::CMD_S_ApplyBankers> == 7);
// At 306 bytes the play record is longer than the 256 values a byte can count, so places 256 to
// 305 look like 0 to 49. The offsets checked for it lie between 64 and 230 and stay unambiguous.
static_assert(kWireSize<car::CMD_S_StatusFrees> == 152 && kWireSize<car::CMD_S_StatusPlays> == 306);
static_assert(kWireSize<car::CMD_S_GameFrees> == 1 && kWireSize<car::CMD_S_GameStarts> == 24);
static_assert(kWireSize<car::CMD_S_PlaceJettons> == 15 && kWireSize<car::CMD_S_GameEnds> == 70);
static_assert(kWireSize<hundred::CMD_S_ChangeBanker> == 14 && kWireSize<hundred::CMD_S_PlaceJettonFail> == 12);
static_assert(kWireSize<hundred::CMD_S_CancelBanker> == 70 && kWireSize<hundred::CMD_S_UpdateOccupySeat> == 16);
static_assert(kWireSize<hundred::CMD_S_OccupySeat_result> == 16);

TEST(HundredRecords, NiuniuFieldsLieWhereTheServerPutsThem) {
    const auto free = FromCountingBytes<niuniu::CMD_S_StatusFree>();
    // The numbers are sent low byte first, so the low byte that Offsets keeps is the one at the
    // field's start. The flags checked this way must be stored as numbers, since a bool would give
    // only 0 or 1.
    EXPECT_EQ(Offsets(free.cbTimeLeave, free.wBankerUser, free.cbBankerTime), (Places{0, 9, 11}));
    const auto play = FromCountingBytes<niuniu::CMD_S_StatusPlay>();
    // The fifth total begins at 32 and the player's own bets at 40: the totals are eight bytes
    // each, with nothing between the two arrays.
    EXPECT_EQ(Offsets(play.lAllJettonScore[4], play.lUserJettonScore[0], play.wBankerUser, play.cbBankerTime,
                      play.cbTimeLeave),
              (Places{32, 40, 134, 136, 187}));
    const auto start = FromCountingBytes<niuniu::CMD_S_GameStart>();
    EXPECT_EQ(Offsets(start.cbTimeLeave, start.isContinuePlace), (Places{18, 24}));
    const auto bet = FromCountingBytes<niuniu::CMD_S_PlaceJetton>();
    // Chair, area and score take 2 + 1 + 8 bytes, which puts the delay at 11.
    EXPECT_EQ(Offsets(bet.wChairID, bet.cbJettonArea, bet.lJettonScore, bet.wDelay), (Places{0, 2, 3, 11}));
    const auto end = FromCountingBytes<niuniu::CMD_S_GameEnd>();
    // The last of the win flags is at 105, the final byte of the 106.
    EXPECT_EQ(Offsets(end.cbTableCardArray[1][0], end.cbTableCardType[0], end.lBankerScore, end.nBankerTime,
                      end.lUserScore, end.tagGameRecord.bWin[3]),
              (Places{6, 51, 58, 74, 78, 105}));
}

TEST(HundredRecords, CarRaceFieldsLieWhereTheServerPutsThem) {
    const auto free = FromCountingBytes<car::CMD_S_StatusFrees>();
    EXPECT_EQ(Offsets(free.wBankerUser, free.cbBankerTime, free.bEnableSysBanker), (Places{9, 11, 29}));
    const auto play = FromCountingBytes<car::CMD_S_StatusPlays>();
    // The single card at 152 is directly followed by the banker at 153, so a card field of another
    // width would shift all that comes after it.
    EXPECT_EQ(Offsets(play.lUserJettonScor[0], play.cbTableCardArray, play.wBankerUser, play.bEnableSysBanker,
                      play.lEndUserReturnScore, play.cbTimeLeave),
              (Places{64, 152, 153, 173, 182, 230}));
    const auto start = FromCountingBytes<car::CMD_S_GameStarts>();
    EXPECT_EQ(Offsets(start.cbTimeLeave, start.isContinuePlace), (Places{0, 23}));
    const auto bet = FromCountingBytes<car::CMD_S_PlaceJettons>();
    // The record is one byte longer than niuniu's bet, and that byte lies between the score and
    // the delay, which begins at 12 instead of 11.
    EXPECT_EQ(Offsets(bet.cbJettonArea, bet.lJettonScore, bet.wDelay), (Places{2, 3, 12}));
    const auto end = FromCountingBytes<car::CMD_S_GameEnds>();
    // The banker's turns begin 16 bytes after the banker's score, 18 against 2. The end records of
    // the other three games keep the same distance: 58 and 74, 14 and 30, 15 and 31.
    EXPECT_EQ(
        Offsets(end.cbTableCardArray, end.lBankerWinScore, end.nBankerTime, end.lUserWinScore, end.lUserGetJackpot),
        (Places{1, 2, 18, 22, 54}));
}

TEST(HundredRecords, SharedFieldsLieWhereTheServerPutsThem) {
    // One field from each record is enough to show a shift before it. The sixth chair lies at 10,
    // so the chairs are two bytes each and start the record.
    EXPECT_EQ(Offsets(FromCountingBytes<hundred::CMD_S_ChangeBanker>().dwBankerUserID,
                      FromCountingBytes<hundred::CMD_S_CancelBanker>().dwCancelApplyUserID,
                      FromCountingBytes<hundred::CMD_S_PlaceJettonFail>().bFailType,
                      FromCountingBytes<hundred::CMD_S_UpdateOccupySeat>().wOccupySeatChairIDArray[5],
                      FromCountingBytes<hundred::CMD_S_OccupySeat_result>().cbOccupySeatIndex),
              (Places{10, 2, 0, 10, 3}));
    // 1000 is 0x03E8, sent low byte first and filled up to eight bytes; the area before it and the
    // flag after it make ten.
    EXPECT_EQ(
        ByteArray(hundred::CMD_C_PlaceJetton{.cbJettonArea = 3, .lJettonScore = 1000, .isContinuePlaceJetton = 1}),
        (Bytes{3, 0xE8, 3, 0, 0, 0, 0, 0, 0, 1}));
}

// Pai-gow and ten-and-a-half order some fields otherwise than niuniu does, with the same sizes.
TEST(HundredRecords, BankerTableFieldsLieWhereTheServerPutsThem) {
    const auto paiGowBet = FromCountingBytes<hlzz::CMD_S_PlaceJetton>();
    const auto tenHalfBet = FromCountingBytes<sdb::CMD_S_PlaceJetton>();
    // After the score, pai-gow has the robot flag at 11 and then the delay at 12, while
    // ten-and-a-half has the delay at 11 and the flag at 13. Reading one game's bet with the
    // other's record would mix up the two.
    EXPECT_EQ(Offsets(paiGowBet.lJettonScore, paiGowBet.bIsAndroid, paiGowBet.wDelay, tenHalfBet.lJettonScore,
                      tenHalfBet.wDelay, tenHalfBet.cbAndroid),
              (Places{3, 11, 12, 3, 11, 13}));

    const auto paiGowEnd = FromCountingBytes<hlzz::CMD_S_GameEnd>();
    // The cards are compared by value: the counting bytes 1 to 8 fill four hands of two, so the
    // hands begin at 1 and are stored hand by hand.
    EXPECT_EQ(paiGowEnd.cbTableCardArray, (hlzz::Hands{{{1, 2}, {3, 4}, {5, 6}, {7, 8}}}));
    // Bytes 10 and 11 read low byte first; byte 9 belongs to neither this field nor the hands.
    EXPECT_EQ(paiGowEnd.bcFirstCard, 0x0B0A);
    EXPECT_EQ(Offsets(paiGowEnd.wCurrentBanker, paiGowEnd.lBankerScore, paiGowEnd.nBankerTime, paiGowEnd.lUserScore),
              (Places{12, 14, 30, 34}));
    const auto paiGowFree = FromCountingBytes<hlzz::CMD_S_GameFree>();
    EXPECT_EQ(Offsets(paiGowFree.wCurrentBanker, paiGowFree.nBankerTime, paiGowFree.bStressCfg), (Places{1, 3, 7}));
    const auto change = FromCountingBytes<hlzz::CMD_S_ChangeBanker>();
    // Pai-gow has a ChangeBanker of its own. It goes on past offset 71, where the shared one ends
    // after 14 bytes, so the two cannot stand in for each other.
    EXPECT_EQ(Offsets(change.cbApplyCnt, change.ApplyUserArray[0], change.wLastBankerUser), (Places{10, 11, 71}));
    const auto paiGowPlay = FromCountingBytes<hlzz::CMD_S_StatusPlay>();
    // Here too the hands take eight bytes, from 144 up to the banker at 152.
    EXPECT_EQ(Offsets(paiGowPlay.cbTableCardArray[0][0], paiGowPlay.wBankerUser, paiGowPlay.bEnableSysBanker,
                      paiGowPlay.cbTimeLeave),
              (Places{144, 152, 172, 205}));

    const auto tenHalfStart = FromCountingBytes<sdb::CMD_S_GameStart>();
    EXPECT_EQ(Offsets(tenHalfStart.cbTimeLeave, tenHalfStart.wBankerUser, tenHalfStart.lBankerScore),
              (Places{1, 6, 8}));
    const auto tenHalfEnd = FromCountingBytes<sdb::CMD_S_GameEnd>();
    // The player's cards fill the six bytes from 8 to 13, and the points follow in a single byte
    // before the score at 15.
    EXPECT_EQ(Offsets(tenHalfEnd.cbBankerCardCount, tenHalfEnd.cbUserCardArray[0], tenHalfEnd.cbUserCardPoint,
                      tenHalfEnd.lBankerScore, tenHalfEnd.nBankerTime, tenHalfEnd.lAllJettonScore),
              (Places{6, 8, 14, 15, 31, 51}));
    const auto tenHalfPlay = FromCountingBytes<sdb::CMD_S_StatusPlay>();
    EXPECT_EQ(Offsets(tenHalfPlay.cbBankerCardCount, tenHalfPlay.wBankerUser, tenHalfPlay.lBankerCurGameScore,
                      tenHalfPlay.cbTimeLeave),
              (Places{45, 54, 74, 115}));
    const auto tenHalfFree = FromCountingBytes<sdb::CMD_S_StatusFree>();
    // The score takes the eight bytes from 29, and the flag follows directly at 37.
    EXPECT_EQ(Offsets(tenHalfFree.lBankerCurGameScore, tenHalfFree.bEnableSysBanker), (Places{29, 37}));
    EXPECT_EQ(Offsets(FromCountingBytes<sdb::CMD_S_BackCard>().cbTimeLeave,
                      FromCountingBytes<sdb::CMD_S_StopCard>().wChairID),
              (Places{3, 2}));

    // Nine bytes, for this bet lacks the flag for a continued bet that ends the shared one.
    // Pai-gow repeats a bet with a message of its own, which carries just the chair.
    EXPECT_EQ(ByteArray(hlzz::CMD_C_PlaceJetton{.cbJettonArea = 2, .lJettonScore = 1000}),
              (Bytes{2, 0xE8, 3, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ByteArray(hlzz::CMD_C_UserContinueBet{.wChairId = 0x0102}), (Bytes{2, 1}));
}

}  // namespace
}  // namespace tidehall
