// What every game room shares: logon, seats, the game frame and system messages.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct CMD_GR_LogonUserID : PacketBase {
    uint32_t dwPlazaVersion{};
    uint32_t dwFrameVersion{};
    uint32_t dwProcessVersion{};
    uint32_t dwUserID{};
    FixedText<LEN_PASSWORD> szPassword;
    FixedText<LEN_MACHINE_ID> szMachineID;
    uint8_t nTypeDevice{};
    uint16_t wKindID{};
    uint64_t nKey{};
    PACKET_FIELDS(dwPlazaVersion, dwFrameVersion, dwProcessVersion, dwUserID, szPassword, szMachineID, nTypeDevice,
                  wKindID, nKey)
};

struct CMD_GR_LogonSuccess : PacketBase {
    uint32_t dwUserRight{};
    uint32_t dwMasterRight{};
    PACKET_FIELDS(dwUserRight, dwMasterRight)
};

struct CMD_GR_LogonFailure : PacketBase {
    int32_t lErrorCode{};
    TerminatedText<MaxLenght_ErrorDescirbe> szDescribeString;
    PACKET_FIELDS(lErrorCode, szDescribeString)
};

struct CMD_GR_UserSitDown : PacketBase {
    uint16_t wTableID{};
    uint16_t wChairID{};
    FixedText<LEN_PASSWORD> szPassword;  // the table's password
    PACKET_FIELDS(wTableID, wChairID, szPassword)
};

struct CMD_GR_UserStandUp : PacketBase {
    uint16_t wTableID{};
    uint16_t wChairID{};
    uint8_t cbForceLeave{};
    PACKET_FIELDS(wTableID, wChairID, cbForceLeave)
};

struct CMD_GR_S_ChangeTable : PacketBase {
    TerminatedText<MaxLenght_ErrorDescirbe> arrcError;  // empty when the change went through
    PACKET_FIELDS(arrcError)
};

struct CMD_GR_RequestFailure : PacketBase {
    int32_t lErrorCode{};
    TerminatedText<256> szDescribeString;
    PACKET_FIELDS(lErrorCode, szDescribeString)
};

struct CMD_GF_GameOption : PacketBase {
    uint8_t cbAllowLookon{};
    uint32_t dwFrameVersion{};
    uint32_t dwClientVersion{};
    PACKET_FIELDS(cbAllowLookon, dwFrameVersion, dwClientVersion)
};

// What every game sends when its session starts.
inline constexpr CMD_GF_GameOption kGameOption{
    .cbAllowLookon = 0, .dwFrameVersion = 6603, .dwClientVersion = 0x01080000};

// Precedes the scene of a betting game, and says which record that is.
struct CMD_GF_GameStatus : PacketBase {
    uint8_t cbGameStatus{};
    uint8_t cbAllowLookon{};
    PACKET_FIELDS(cbGameStatus, cbAllowLookon)
};

struct CMD_CM_SystemMessage : PacketBase {
    uint16_t type{};  // SMT_ bits
    CountedText<1024> szString;
    PACKET_FIELDS(type, szString)
};

}  // namespace tidehall
