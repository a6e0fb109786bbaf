// What the hundred-player tables, niuniu and the car race, have in common on the wire. All of it is on the room socket.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_text.h"

namespace tidehall::hundred {

// Values of CMD_GF_GameStatus::cbGameStatus.
constexpr uint8_t GAME_SCENE_FREE = 0;
constexpr uint8_t GAME_SCENE_PLACE_JETTON = 100;
constexpr uint8_t GAME_SCENE_GAME_END = 101;

constexpr int SERVER_LEN = 32;
constexpr int64_t kLeastBankerGold = 100'000;

// Under MDM_GF_GAME. Where no record is named, each game has its own.
constexpr uint16_t SUB_S_GAME_FREE = 99;
constexpr uint16_t SUB_S_GAME_START = 100;
constexpr uint16_t SUB_S_PLACE_JETTON = 101;
constexpr uint16_t SUB_S_GAME_END = 102;
constexpr uint16_t SUB_S_APPLY_BANKER = 103;
constexpr uint16_t SUB_S_CHANGE_BANKER = 104;      // CMD_S_ChangeBanker
constexpr uint16_t SUB_S_PLACE_JETTON_FAIL = 107;  // CMD_S_PlaceJettonFail
constexpr uint16_t SUB_S_CANCEL_BANKER = 108;      // CMD_S_CancelBanker
constexpr uint16_t SUB_S_UPDATE_OCCUPYSEAT = 112;  // CMD_S_UpdateOccupySeat
constexpr uint16_t SUB_S_OCCUPYSEAT = 113;         // CMD_S_OccupySeat_result

constexpr uint16_t SUB_C_PLACE_JETTON = 1;     // CMD_C_PlaceJetton
constexpr uint16_t SUB_C_APPLY_BANKER = 2;     // empty
constexpr uint16_t SUB_C_CANCEL_BANKER = 3;    // empty; leaves the queue or steps down
constexpr uint16_t SUB_C_OCCUPYSEAT = 7;       // CMD_C_OccupySeat
constexpr uint16_t SUB_C_QUIT_OCCUPYSEAT = 8;  // empty

enum ccFailType : uint8_t {
    Fail_Null,
    Fail_State,
    Fail_NotEnough,
    Fail_Limit_P,  // the player's limit
    Fail_Limit_A,  // the area's limit
    Fail_Banker,
    Fail_OffLineReturn,
};

enum ccReturnType : uint8_t { OccupySeat_Succeed, OccupySeat_Fail_0 };

// The chair of each seat's occupant, or INVALID_CHAIR.
using SeatChairs = std::array<uint16_t, MAX_OCCUPY_SEAT_COUNT>;

struct CMD_S_ChangeBanker : PacketBase {
    uint16_t wBankerUser{};  // a chair, or INVALID_CHAIR
    int64_t lBankerScore{};
    uint32_t dwBankerUserID{};
    PACKET_FIELDS(wBankerUser, lBankerScore, dwBankerUserID)
};

struct CMD_S_PlaceJettonFail : PacketBase {
    ccFailType bFailType{};
    uint16_t wPlaceUser{};
    uint8_t lJettonArea{};
    int64_t lPlaceScore{};
    PACKET_FIELDS(bFailType, wPlaceUser, lJettonArea, lPlaceScore)
};

struct CMD_S_CancelBanker : PacketBase {
    uint16_t wCancelApplyUserChairID{};
    uint32_t dwCancelApplyUserID{};
    FixedText<32> szCancelUser;
    PACKET_FIELDS(wCancelApplyUserChairID, dwCancelApplyUserID, szCancelUser)
};

struct CMD_S_UpdateOccupySeat : PacketBase {
    SeatChairs wOccupySeatChairIDArray{};
    uint16_t wQuitOccupySeatChairID{};
    uint16_t wQuitOccupySeatUserID{};
    PACKET_FIELDS(wOccupySeatChairIDArray, wQuitOccupySeatChairID, wQuitOccupySeatUserID)
};

struct CMD_S_OccupySeat_result : PacketBase {
    ccReturnType bReturnType{};
    uint16_t wOccupySeatChairID{};
    uint8_t cbOccupySeatIndex{};
    SeatChairs wOccupySeatChairIDArray{};
    PACKET_FIELDS(bReturnType, wOccupySeatChairID, cbOccupySeatIndex, wOccupySeatChairIDArray)
};

struct CMD_C_PlaceJetton : PacketBase {
    uint8_t cbJettonArea{};
    int64_t lJettonScore{};
    uint8_t isContinuePlaceJetton{};  // repeats the last round's bets; area and score are then 0
    PACKET_FIELDS(cbJettonArea, lJettonScore, isContinuePlaceJetton)
};

struct CMD_C_OccupySeat : PacketBase {
    uint8_t cbOccupySeatIndex{};
    PACKET_FIELDS(cbOccupySeatIndex)
};

}  // namespace tidehall::hundred
