#include "net/transport/ip_config.h"

#include "net/transport/tcp_client_mgr.h"

namespace tidehall {

void IPConfig::InitIPConfig() const {
    TCPClientMgr& network = TCPClientMgr::Instance();
    network.SetLinkSettings(link);

    network.ClearIpPool();
    if (!login.strAddress.empty()) network.AddIpToPool(SocketType_Login, login);

    std::vector<GatewayServerInfo> numbered;
    for (const AddressInfo& gateway : gateways) {
        numbered.push_back({static_cast<uint16_t>(numbered.size() + 1), gateway.strAddress, gateway.nPort});
    }
    network.SetAddressMutil(SocketType_Login, std::move(numbered));
    network.SetConnectMode(SocketType_Login, isMutilSocket);
}

}  // namespace tidehall
