// Asking the hall server for a seat, and its answer.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_list.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

// What the player may use and what the player asks for. The cannon figures are multipliers.
struct RequestJoinGameCustomData : PacketBase {
    uint8_t nLevelRoom_User{};
    uint32_t nLevelCannonMin_User{};
    uint32_t nLevelCannonMax_User{};
    int64_t nScore{};
    uint8_t nLevelRoom_Select{};
    uint32_t nLevelCannonMin_Select{};
    uint32_t nLevelCannonMax_Select{};
    PACKET_FIELDS(nLevelRoom_User, nLevelCannonMin_User, nLevelCannonMax_User, nScore, nLevelRoom_Select,
                  nLevelCannonMin_Select, nLevelCannonMax_Select)
};

struct CMD_GP_C_RequestJoinGame : PacketBase {
    uint16_t nIDKind{};
    uint32_t nIDUser{};
    CountedList<uint8_t, uint16_t, MaxLenght_UserDataCustom> arrnData;  // an encoded RequestJoinGameCustomData
    PACKET_FIELDS(nIDKind, nIDUser, arrnData)
};

enum ResultType_Private : uint8_t {
    ResultType_Private_Success,
    ResultType_Private_NoConnectManager,
    ResultType_Private_SendFailManager,
    ResultType_Private_Exception,
    ResultType_Private_Fail,
    ResultType_Private_NoExistGame,
    ResultType_Private_NoExistRoom,
    ResultType_Private_NoExistIDTable,
    ResultType_Private_NoExistIndexTable,
    ResultType_Private_NoExistDraw,
    ResultType_Private_NoRoom,
    ResultType_Private_NoFreeTable,
    ResultType_Private_NoEnoughTable,
    ResultType_Private_NoFreeChair,
    ResultType_Private_TooManyPlayer,
    ResultType_Private_NoInTable,
    ResultType_Private_CreatingTable,
    ResultType_Private_CreatedTable_Play,
    ResultType_Private_CreatedTable_Look,
    ResultType_Private_JoinedTable_Play,
    ResultType_Private_JoinedTable_Look,
    ResultType_Private_Free,
    ResultType_Private_Reserved,
    ResultType_Private_Ready,
    ResultType_Private_Playing,
    ResultType_Private_GameStarted,
    ResultType_Private_ReservedOutTime,
    ResultType_Private_TableHasUser,
    ResultType_Private_TableIDError,
    ResultType_Private_NoRightCreate,
    ResultType_Private_NoRightDismiss,
    ResultType_Private_MatchRoundIndexError,
    ResultType_Private_MatchTableChairIndexError,
    ResultType_Private_MatchUserError,
    ResultType_Private_CustomCreate_MatchCannot,
    ResultType_Private_CustomJoin_MatchCannot,
    ResultType_Private_MatchOtherInChair,
};

// The enumerator's name, which is what a refused player is shown; the number where there is no name.
std::string ResultName(ResultType_Private result);

struct CMD_GP_S_RequestJoinGame : PacketBase {
    ResultType_Private eResult{};
    uint16_t nIDServer{};
    uint16_t nIndexTable{};
    uint16_t nIndexChair{};
    TerminatedText<MaxLenght_ErrorDescirbe> arrcDescribe;  // explains ResultType_Private_Fail
    PACKET_FIELDS(eResult, nIDServer, nIndexTable, nIndexChair, arrcDescribe)
};

}  // namespace tidehall
