// Finds where a record reads its numbers: each byte of the payload holds its own offset (modulo 256), so the lowest
// byte of a number tells where it was read.
#pragma once

#include <initializer_list>
#include <numeric>
#include <vector>

#include "net/protocol/packet_base.h"

namespace tidehall {

template <class Record>
Record FromCountingBytes() {
    Bytes payload(kWireSize<Record>);
    std::iota(payload.begin(), payload.end(), uint8_t{0});
    return Deserialize<Record>(payload);
}

using Places = std::vector<int>;

inline Places Offsets(auto... fields) {
    return {static_cast<uint8_t>(fields)...};
}

// What Offsets gives for numbers at these offsets.
inline Places At(std::initializer_list<int> offsets) {
    Places places;
    for (const int offset : offsets) places.push_back(offset % 256);
    return places;
}

}  // namespace tidehall
