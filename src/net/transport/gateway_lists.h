// Gateway lists with numeric addresses, and how they become the lists of texts that a socket connects to.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "net/protocol/gateway_messages.h"
#include "net/protocol/records/server_list.h"
#include "net/transport/ip_info.h"

namespace tidehall {

struct GatewayServerInfo6 {
    uint16_t nID = 0;
    std::array<uint8_t, IPInfo::LenghtIP6> arrnIP6{};
    uint16_t nPort = 0;
};

// An address of all zeroes is none.
struct GatewayServerInfo46 {
    uint16_t nID = 0;
    uint32_t nIP = 0;
    std::array<uint8_t, IPInfo::LenghtIP6> arrnIP6{};
    uint16_t nPort = 0;
};

struct GatewaysByFamily {
    std::vector<GatewayServerInfo4> ip4;
    std::vector<GatewayServerInfo6> ip6;
};

// A gateway with both addresses is in both lists. The IPv6 ids move above all the others, since an id names one link.
GatewaysByFamily GetIP46(std::span<const GatewayServerInfo46> gateways);
// One list. If an id is in both, the IPv4 entries are numbered afresh from 1 and the IPv6 entries from 257.
std::vector<GatewayServerInfo46> GetIP46(const GatewaysByFamily& gateways);

// Entries without an address are left out.
std::vector<GatewayServerInfo> WithAddressTexts(std::span<const GatewayServerInfo4> gateways);
std::vector<GatewayServerInfo> WithAddressTexts(std::span<const GatewayServerInfo6> gateways);
std::vector<GatewayServerInfo> WithAddressTexts(std::span<const GatewayServerInfo46> gateways);

}  // namespace tidehall
