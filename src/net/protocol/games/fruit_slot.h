// The fruit slot's messages on the room socket. The client asks for a spin and the server sends its whole outcome.
#pragma once

#include <array>

#include "net/protocol/packet_base.h"

namespace tidehall::slot {

constexpr int RESULT_COUNT = 14;      // kinds of symbol
constexpr int RESULT_Horizontal = 5;  // reels
constexpr int RESULT_Vertical = 3;    // rows, from the bottom
constexpr int Max_line = 9;
constexpr int kMostMultiple = 9;

// Under MDM_GF_GAME.
constexpr uint16_t SUB_S_START_GAME_END = 1;
constexpr uint16_t SUB_S_PLACE_JETTON_FAIL = 2;  // hundred::CMD_S_PlaceJettonFail
constexpr uint16_t SUB_C_START_GAME = 1;

using Column = std::array<uint8_t, RESULT_Vertical>;
using ReelGrid = std::array<Column, RESULT_Horizontal>;

struct CMD_C_StartGame : PacketBase {
    uint8_t cbJettonLine{};
    uint8_t cbJettonMultiple{};
    int64_t lJettonScore{};  // over all the lines
    PACKET_FIELDS(cbJettonLine, cbJettonMultiple, lJettonScore)
};

struct CMD_S_StatusPlay : PacketBase {
    int64_t lUserMaxScore{};  // the balance
    int64_t lCurJackpot{};
    int64_t lBaseScore{};  // one line's bet at multiplier 1
    PACKET_FIELDS(lUserMaxScore, lCurJackpot, lBaseScore)
};

struct CMD_S_StartGame_End : PacketBase {
    ReelGrid cbTableCardArray{};
    ReelGrid isHitAre{};
    std::array<uint8_t, Max_line> isHitLine{};
    std::array<uint16_t, RESULT_COUNT> wHitResult{};  // the multiple won with each kind
    uint16_t subjoin_Time{};                          // free spins left
    int64_t lUserWinScore{};
    int64_t lRevenue{};
    int64_t lUserMaxScore{};
    int64_t lCurJackpot{};
    int64_t lUserGetJackpot{};
    PACKET_FIELDS(cbTableCardArray, isHitAre, isHitLine, wHitResult, subjoin_Time, lUserWinScore, lRevenue,
                  lUserMaxScore, lCurJackpot, lUserGetJackpot)
};

}  // namespace tidehall::slot
