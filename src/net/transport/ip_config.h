// The operator's addresses for the login socket. None is built in: they come from the settings or the practice server.
#pragma once

#include <vector>

#include "net/transport/link_settings.h"

namespace tidehall {

struct IPConfig {
    static constexpr uint16_t kDefaultLoginPort = 8001;
    static constexpr uint16_t kDefaultGatewayPort = 8010;

    // Through the gateways, or else straight to `login`.
    bool isMutilSocket = true;
    std::vector<AddressInfo> gateways;
    AddressInfo login{"", kDefaultLoginPort};
    LinkSettings link;

    // Hands all of this to TCPClientMgr, once at start-up. The gateways get the ids 1, 2, 3 ...
    void InitIPConfig() const;
};

}  // namespace tidehall
