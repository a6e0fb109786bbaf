// The catalogue that follows a logon: game kinds, their room servers, and the gateways that lead to those.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_list.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct tagGameKind : PacketBase {
    uint16_t wTypeID{};
    uint16_t wJoinID{};
    uint16_t wSortID{};
    uint16_t wKindID{};
    uint16_t wGameID{};
    uint16_t wGameStar{};
    uint16_t wGameRecommend{};
    uint32_t dwOnLineCount{};
    uint32_t dwFullCount{};
    uint32_t nVersionPC{};
    uint32_t nVersionMB{};
    FixedText<LEN_KIND> szKindName;
    FixedText<LEN_PROCESS> szProcessName;
    PACKET_FIELDS(wTypeID, wJoinID, wSortID, wKindID, wGameID, wGameStar, wGameRecommend, dwOnLineCount, dwFullCount,
                  nVersionPC, nVersionMB, szKindName, szProcessName)
};

struct tagGameKindList : PacketBase {
    PayloadList<tagGameKind> gameKinds;
    PACKET_FIELDS(gameKinds)
};

// The configuration of a fish room.
struct ServerCustomConfigInfo : PacketBase {
    uint8_t nLevelRoom{};        // the bet unit
    uint32_t nLevelCannonMin{};  // a multiplier, not a level
    uint32_t nLevelCannonMax{};
    PACKET_FIELDS(nLevelRoom, nLevelCannonMin, nLevelCannonMax)
};

struct tagGameServer : PacketBase {
    uint16_t wKindID{};
    uint16_t wNodeID{};
    uint16_t wSortID{};
    uint16_t wServerID{};
    uint16_t wServerPort{};
    uint16_t nTypeServer{};
    uint32_t dwOnLineCount{};
    uint32_t dwFullCount{};
    FixedText<LEN_SERVERADDR> szServerAddr;  // for a direct connection
    FixedText<LEN_SERVER> szServerName;
    std::array<uint8_t, MaxLenght_ServerConfig> arrnConfig{};
    uint16_t nSizeConfig{};
    PACKET_FIELDS(wKindID, wNodeID, wSortID, wServerID, wServerPort, nTypeServer, dwOnLineCount, dwFullCount,
                  szServerAddr, szServerName, arrnConfig, nSizeConfig)

    // What arrnConfig holds; zeroes for a room that has no configuration.
    ServerCustomConfigInfo ServerConfig() const;
    void SetServerConfig(const ServerCustomConfigInfo& config);
};

struct GameServerList : PacketBase {
    PayloadList<tagGameServer> gameServers;
    PACKET_FIELDS(gameServers)
};

struct GatewayServerInfo4 : PacketBase {
    uint16_t nID{};
    uint32_t nIP{};  // the first octet is the lowest byte
    uint16_t nPort{};
    PACKET_FIELDS(nID, nIP, nPort)
};

constexpr int MaxCount_GatewayServer3 = 25;

struct GatewayServer2Info : PacketBase {
    uint16_t nID{};
    uint16_t nPort{};
    uint8_t nCountMax{};
    CountedList<GatewayServerInfo4, uint8_t, MaxCount_GatewayServer3> arrnIP;

    // Says so in the log when the server announces more gateways than a list holds.
    void FromData(PacketReader& in);
    void ToData(PacketWriter& out) const { out(nID, nPort, nCountMax, arrnIP); }
};

// The gateways of one server.
struct CMD_GP_GatewayServer2 : PacketBase {
    PlatformServerType eServerType{};
    uint16_t nIDServer{};
    GatewayServer2Info vGatewayServer;
    PACKET_FIELDS(eServerType, nIDServer, vGatewayServer)
};

}  // namespace tidehall
