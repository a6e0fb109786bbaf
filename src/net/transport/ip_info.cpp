/*
 * Holds one address either as a packed IPv4 number or as sixteen IPv6 bytes, where all zeros means
 * unset, and turns raw addresses into text.
 */
#include "net/transport/ip_info.h"

#include <fmt/core.h>

#include <algorithm>

namespace tidehall {

void IPInfo::SetIPv4(std::span<const uint8_t> bytes) {
    *this = {};
    if (bytes.size() < sizeof nIP4) return;
    for (uint8_t byte : bytes.first(sizeof nIP4)) nIP4 = nIP4 << 8 | byte;
}

void IPInfo::SetIPv6(std::span<const uint8_t> bytes) {
    if (bytes.size() != LenghtIP6) return;
    // IsIP4 looks at nIP4 first, so an IPv4 value left here would hide the new address.
    nIP4 = 0;
    std::copy(bytes.begin(), bytes.end(), arrnIP6.begin());
}

bool IPInfo::IsValidIP6(std::span<const uint8_t> bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](uint8_t byte) { return byte != 0; });
}

std::string IPInfo::DWORD_StringIP(uint32_t address) {
    // 0x0100007F gives 127.0.0.1. A number packed by SetIPv4 has the opposite byte order.
    return fmt::format("{}.{}.{}.{}", address & 0xFF, address >> 8 & 0xFF, address >> 16 & 0xFF, address >> 24);
}

std::optional<std::string> IPInfo::BYTE16_StringIP(std::span<const uint8_t> bytes) {
    if (bytes.size() != LenghtIP6) return std::nullopt;
    std::string text;
    for (size_t i = 0; i < LenghtIP6; i += 2)
        text += fmt::format("{}{:02X}{:02X}", i ? ":" : "", bytes[i], bytes[i + 1]);
    return text;
}

}  // namespace tidehall
