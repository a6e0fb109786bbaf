#include "net/transport/gateway_lists.h"

#include <algorithm>

namespace tidehall {
namespace {

// The ids that share a high byte.
constexpr int kIdsInRange = 256;

bool ShareAnId(const GatewaysByFamily& gateways) {
    return std::ranges::any_of(gateways.ip4, [&](const GatewayServerInfo4& gateway) {
        return std::ranges::count(gateways.ip6, gateway.nID, &GatewayServerInfo6::nID) > 0;
    });
}

}  // namespace

GatewaysByFamily GetIP46(std::span<const GatewayServerInfo46> gateways) {
    int highestRange = 0;
    for (const GatewayServerInfo46& gateway : gateways)
        highestRange = std::max(highestRange, gateway.nID / kIdsInRange);

    GatewaysByFamily lists;
    for (const GatewayServerInfo46& gateway : gateways) {
        if (gateway.nIP != 0) lists.ip4.push_back({.nID = gateway.nID, .nIP = gateway.nIP, .nPort = gateway.nPort});
        if (!IPInfo::IsValidIP6(gateway.arrnIP6)) continue;
        const auto id = static_cast<uint16_t>((highestRange + 1) * kIdsInRange + gateway.nID % kIdsInRange);
        lists.ip6.push_back({id, gateway.arrnIP6, gateway.nPort});
    }
    return lists;
}

std::vector<GatewayServerInfo46> GetIP46(const GatewaysByFamily& gateways) {
    const bool renumber = ShareAnId(gateways);
    std::vector<GatewayServerInfo46> joined;
    for (uint16_t fresh = 1; const GatewayServerInfo4& gateway : gateways.ip4) {
        joined.push_back({renumber ? fresh++ : gateway.nID, gateway.nIP, {}, gateway.nPort});
    }
    for (uint16_t fresh = kIdsInRange + 1; const GatewayServerInfo6& gateway : gateways.ip6) {
        joined.push_back({renumber ? fresh++ : gateway.nID, 0, gateway.arrnIP6, gateway.nPort});
    }
    return joined;
}

std::vector<GatewayServerInfo> WithAddressTexts(std::span<const GatewayServerInfo4> gateways) {
    std::vector<GatewayServerInfo> list;
    for (const GatewayServerInfo4& gateway : gateways) {
        if (gateway.nIP != 0) list.push_back({gateway.nID, IPInfo::DWORD_StringIP(gateway.nIP), gateway.nPort});
    }
    return list;
}

std::vector<GatewayServerInfo> WithAddressTexts(std::span<const GatewayServerInfo6> gateways) {
    std::vector<GatewayServerInfo> list;
    for (const GatewayServerInfo6& gateway : gateways) {
        if (!IPInfo::IsValidIP6(gateway.arrnIP6)) continue;
        list.push_back({gateway.nID, IPInfo::BYTE16_StringIP(gateway.arrnIP6).value(), gateway.nPort});
    }
    return list;
}

std::vector<GatewayServerInfo> WithAddressTexts(std::span<const GatewayServerInfo46> gateways) {
    const GatewaysByFamily lists = GetIP46(gateways);
    std::vector<GatewayServerInfo> list = WithAddressTexts(lists.ip4);
    std::ranges::move(WithAddressTexts(lists.ip6), std::back_inserter(list));
    return list;
}

}  // namespace tidehall
