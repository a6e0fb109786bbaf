#include "net/protocol/records/server_list.h"

#include <algorithm>

#include "base/log.h"

namespace tidehall {

ServerCustomConfigInfo tagGameServer::ServerConfig() const {
    ServerCustomConfigInfo config;
    PacketReader in(FirstEntries(arrnConfig, nSizeConfig));
    config.FromData(in);
    return config;
}

void tagGameServer::SetServerConfig(const ServerCustomConfigInfo& config) {
    static_assert(kWireSize<ServerCustomConfigInfo> <= MaxLenght_ServerConfig);
    PacketWriter out;
    out(config);
    std::copy(out.Written().begin(), out.Written().end(), arrnConfig.begin());
    nSizeConfig = kWireSize<ServerCustomConfigInfo>;
}

void GatewayServer2Info::FromData(PacketReader& in) {
    in(nID, nPort, nCountMax);
    if (const ByteView rest = in.Rest(); !rest.empty() && rest.front() > MaxCount_GatewayServer3) {
        Log::Warning("vGatewayServer.nCount>IPConfig.MaxCount_GatewayServer3");
    }
    in(arrnIP);
}

}  // namespace tidehall
