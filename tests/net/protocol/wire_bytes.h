// Spells out payloads for the tests, apart from the codec that they test.
#pragma once

#include <string_view>

#include "net/protocol/packet_base.h"

namespace tidehall {

// Pairs of hexadecimal digits; blanks only group them for the eye.
inline Bytes Hex(std::string_view digits) {
    const auto value = [](char digit) { return digit <= '9' ? digit - '0' : digit - 'a' + 10; };
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] == ' ') continue;
        bytes.push_back(static_cast<uint8_t>(value(digits[i]) << 4 | value(digits[i + 1])));
        ++i;
    }
    return bytes;
}

inline Bytes Zeroes(size_t count) {
    return Bytes(count);
}

template <class... Pieces>
Bytes Join(Bytes first, const Pieces&... rest) {
    (first.insert(first.end(), rest.begin(), rest.end()), ...);
    return first;
}

inline Bytes WithoutLast(Bytes bytes, size_t count) {
    bytes.resize(bytes.size() - count);
    return bytes;
}

}  // namespace tidehall
