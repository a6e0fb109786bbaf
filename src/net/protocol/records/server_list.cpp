#include "net/protocol/records/server_list.h"

#include <algorithm>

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

}  // namespace tidehall
