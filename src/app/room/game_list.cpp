#include "app/room/game_list.h"

#include <algorithm>

#include "app/room/fish_game_list.h"
#include "base/checked.h"
#include "base/log.h"
#include "net/protocol/commands.h"
#include "net/protocol/game_kind.h"
#include "net/transport/ip_info.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {
namespace {

constexpr uint16_t kLastRoomId = 49999;
// Ids above these two stand for a room's companions, whose gateways the client has no use for.
constexpr uint16_t kFirstCompanionBase = 50000;
constexpr uint16_t kSecondCompanionBase = 60000;

std::string RoleName(PlatformServerType type) {
    static constexpr const char* kRoles[] = {"None", "Correspond", "Manager",  "Match",    "Logon",
                                             "Game", "Gateway1",   "Gateway2", "Gateway3", "Social"};
    static_assert(std::size(kRoles) == PlatformServerType_Social + 1);
    const auto* role = At(kRoles, type);
    return role ? std::string("PlatformServerType_") + *role : std::to_string(type);
}

}  // namespace

void GameList::Init() {
    Listen(this, SocketType_Login, MDM_MB_SERVER_LIST, SUB_MB_LIST_SERVER, &GameList::OnGameServerList);
    Listen(this, SocketType_Login, MDM_MB_SERVER_LIST, SUB_GP_GatewayServer2, &GameList::OnSetGatewayServer2);
    // The kinds' own records say nothing that any window shows: a kind is there when it has servers.
    Listen(this, SocketType_Login, MDM_MB_SERVER_LIST, SUB_MB_LIST_KIND, [] {});
}

const tagGameServer* GameList::GetRoomByServerId(uint16_t serverId) const {
    for (const auto& [kind, servers] : kindRoomDic) {
        const auto found = std::ranges::find(servers, serverId, &tagGameServer::wServerID);
        if (found != servers.end()) return &*found;
    }
    return nullptr;
}

std::vector<GatewayServerInfo> GameList::GetGateway2Info(uint16_t serverId) const {
    std::vector<GatewayServerInfo> gateways;
    if (!m_gateways.contains(serverId)) return gateways;
    for (const GatewayServerInfo4& gateway : m_gateways.at(serverId).arrnIP) {
        gateways.push_back({gateway.nID, IPInfo::DWORD_StringIP(gateway.nIP), gateway.nPort});
    }
    return gateways;
}

void GameList::Clear() {
    kindRoomDic.clear();
    m_gateways.clear();
}

void GameList::OnGameServerList(const GameServerList& list) {
    for (const tagGameServer& server : list.gameServers) {
        if (server.wServerID > kLastRoomId) continue;
        for (auto& [kind, servers] : kindRoomDic) {
            std::erase_if(servers, [&](const tagGameServer& known) { return known.wServerID == server.wServerID; });
        }
        kindRoomDic[server.wKindID].push_back(server);
    }
    // A server listed again under another kind may have been the last of its old one.
    std::erase_if(kindRoomDic, [](const auto& kind) { return kind.second.empty(); });
    if (HasKind(ERoomStateIng::Fishing)) FishGameList::Instance().SetSeverData(kindRoomDic[ERoomStateIng::Fishing]);
}

void GameList::OnSetGatewayServer2(ByteView payload) {
    CMD_GP_GatewayServer2 message;
    PacketReader in(payload);
    message.FromData(in);
    wire::CheckConsumed(in, typeid(CMD_GP_GatewayServer2));
    // A refused list would hold the room's place, and the good list that follows would be turned away as a repeat.
    if (!in.Ok()) return;

    const PlatformServerType type = message.eServerType;
    const uint16_t id = message.nIDServer;
    if (type == PlatformServerType_Match || type == PlatformServerType_Social) return;
    if (type != PlatformServerType_Game) return Log::Warning("vGateway.eServerType:{}", RoleName(type));

    if (GetRoomByServerId(id)) {
        const bool isFirst = m_gateways.emplace(id, message.vGatewayServer).second;
        if (!isFirst) Log::Warning("m_mapnGateway2.ContainsKey(vGateway.nIDServer):{}", id);
    } else if (id > kFirstCompanionBase) {
        const uint16_t room = id - (id > kSecondCompanionBase ? kSecondCompanionBase : kFirstCompanionBase);
        if (!GetRoomByServerId(room)) Log::Warning("!roomDic.ContainsKey(vGateway.nIDServer):{}", room);
    }
}

}  // namespace tidehall
