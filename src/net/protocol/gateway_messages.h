// What a socket says for itself: to its gateways (main 300) and to the platform behind them (main 400).
// Names that end in 3 concern the one link that carries them, those in 2 the connection that all its links share.
#pragma once

#include <cstdint>
#include <string>

#include "net/protocol/packet_base.h"

namespace tidehall {

constexpr uint16_t MDM_GW_GatewayServer = 300;
constexpr uint16_t SUB_GW_C_Register2 = 302;
constexpr uint16_t SUB_GW_C_HeartGateway2 = 304;
constexpr uint16_t SUB_GW_S_ResultBind3 = 401;
constexpr uint16_t SUB_GW_S_ResultBind2 = 402;
constexpr uint16_t SUB_GW_S_ResultRegister3 = 403;
constexpr uint16_t SUB_GW_S_ResultRegister2 = 404;
constexpr uint16_t SUB_GW_S_CloseConnect3 = 408;
constexpr uint16_t SUB_GW_S_CloseConnect2 = 409;
constexpr uint16_t SUB_GW_S_HeartGateway2 = 410;

constexpr uint16_t MDM_CS_Platform = 400;
constexpr uint16_t SUB_CS_C_HeartLogic = 1;
// The same number as SUB_CS_C_HeartLogic: under main 400 the two heartbeats have equal keys, and
// only the direction tells them apart.
constexpr uint16_t SUB_CS_S_HeartLogic = 1;
constexpr uint16_t SUB_CS_C_MessageError = 4;

// A gateway's address. Not a wire record.
struct GatewayServerInfo {
    uint16_t nID{};
    std::string strAddress;
    uint16_t nPort{};
};

// One byte on the wire, numbered by position from Success, 0, to OtherException, 18, so a value
// inserted in the middle renumbers those after it. The codec copies the byte without a range test:
// 19 and above can reach a handler too, and a switch over this type has to allow for them.
enum GatewayErrorType : uint8_t {
    GatewayErrorType_Success,
    GatewayErrorType_IsGateway,
    GatewayErrorType_NotGateway,
    GatewayErrorType_Virtual,
    GatewayErrorType_NotVirtual,
    GatewayErrorType_ExistSocket,
    GatewayErrorType_UnExistSocket,
    GatewayErrorType_ExistID,
    GatewayErrorType_ConnectFull,
    GatewayErrorType_Active,
    GatewayErrorType_UnActive,
    GatewayErrorType_Disconnect,
    GatewayErrorType_IndexError,
    GatewayErrorType_SizeError,
    GatewayErrorType_ConnectFail,
    GatewayErrorType_OutLimit,
    GatewayErrorType_SendFail,
    GatewayErrorType_IPUnsame,
    GatewayErrorType_OtherException,
};

// 0 is a real reason, ServerClose, so a close record decoded from an empty payload reads as that
// one.
enum CloseConnectReason : uint8_t {
    CloseConnectReason_ServerClose,
    CloseConnectReason_ServerDisconnect,
    CloseConnectReason_ClientClose,
    CloseConnectReason_OtherException,
};

enum MessageErrorType : uint8_t {
    MessageErrorType_None,
    MessageErrorType_IndexTooSmall,
    MessageErrorType_BufferOutTime,
    MessageErrorType_PacketTooMuch,
};

// A nested record of fixed size, 4 + 4 + 2 = 10 bytes. PacketReader reads it whole or not at all,
// so with 9 bytes left all three numbers stay zero.
struct ClientConnectKey : PacketBase {
    uint32_t nIDSocketGateway3{};
    uint32_t nIDSocketClient{};
    uint16_t nIDGateway3{};
    PACKET_FIELDS(nIDSocketGateway3, nIDSocketClient, nIDGateway3)
};

struct CMD_GW_C_Register2 : PacketBase {
    ClientConnectKey nKey;
    PACKET_FIELDS(nKey)
};

// 9 bytes, with the two ids at bytes 1 and 5. ClientConnectKey has fields of the same names; its
// third, nIDGateway3, has no counterpart here.
struct CMD_GW_S_ResultBind3 : PacketBase {
    GatewayErrorType eError{};
    uint32_t nIDSocketGateway3{};
    uint32_t nIDSocketClient{};
    PACKET_FIELDS(eError, nIDSocketGateway3, nIDSocketClient)
};

struct CMD_GW_S_ResultBind2 : PacketBase {
    GatewayErrorType eError{};
    PACKET_FIELDS(eError)
};

struct CMD_GW_S_ResultRegister3 : PacketBase {
    GatewayErrorType eResult{};
    PACKET_FIELDS(eResult)
};

struct CMD_GW_S_ResultRegister2 : PacketBase {
    GatewayErrorType eResult{};
    PACKET_FIELDS(eResult)
};

struct CMD_GW_S_CloseConnect3 : PacketBase {
    CloseConnectReason eReason{};
    PACKET_FIELDS(eReason)
};

struct CMD_GW_S_CloseConnect2 : PacketBase {
    CloseConnectReason eReason{};
    PACKET_FIELDS(eReason)
};

// 14 bytes: nType and nSystem take one each, then the three 32-bit numbers start at bytes 2, 6 and
// 10.
struct CMD_CS_C_MessageError : PacketBase {
    MessageErrorType nType{};
    uint8_t nSystem{};
    uint32_t nIDUser{};
    uint32_t nParam1{};
    uint32_t nParam2{};
    PACKET_FIELDS(nType, nSystem, nIDUser, nParam1, nParam2)
};

}  // namespace tidehall
