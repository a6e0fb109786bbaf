// One IPv4 or IPv6 address, and the text forms of both.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tidehall {

struct IPInfo {
    static constexpr size_t LenghtIP6 = 16;

    uint32_t nIP4 = 0;
    std::array<uint8_t, LenghtIP6> arrnIP6{};

    // Packs the first four bytes, the first one highest. Fewer leave no address.
    void SetIPv4(std::span<const uint8_t> bytes);
    // Ignores anything but 16 bytes.
    void SetIPv6(std::span<const uint8_t> bytes);

    bool IsIP4() const { return nIP4 != 0 || !IsValidIP6(arrnIP6); }
    bool IsValid() const { return nIP4 != 0 || IsValidIP6(arrnIP6); }
    static bool IsValidIP6(std::span<const uint8_t> bytes);

    // For the addresses in server lists, whose first octet is the lowest byte.
    static std::string DWORD_StringIP(uint32_t address);
    // Eight full groups. Empty unless given 16 bytes.
    static std::optional<std::string> BYTE16_StringIP(std::span<const uint8_t> bytes);
};

}  // namespace tidehall
