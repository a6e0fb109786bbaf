// The catalogue that the hall server sends after a login: the room servers of each kind, and their gateways.
#pragma once

#include <map>
#include <vector>

#include "base/callback.h"
#include "base/singletion.h"
#include "net/protocol/gateway_messages.h"
#include "net/protocol/records/server_list.h"

namespace tidehall {

class GameList : public Singletion<GameList> {
public:
    // Null for a server that is not listed.
    const tagGameServer* GetRoomByServerId(uint16_t serverId) const;
    // Empty for a server that is reached directly.
    std::vector<GatewayServerInfo> GetGateway2Info(uint16_t serverId) const;
    bool HasKind(uint16_t kind) const { return kindRoomDic.contains(kind); }
    void Clear();

    // The servers of each kind, in the order of their arrival.
    std::map<uint16_t, std::vector<tagGameServer>> kindRoomDic;

private:
    void Init() override;
    void OnGameServerList(const GameServerList& list);
    void OnSetGatewayServer2(ByteView payload);

    std::map<uint16_t, GatewayServer2Info> m_gateways;
};

}  // namespace tidehall
