// Where a link goes, and what all links have in common.
#pragma once

#include <cstdint>
#include <string>

#include "net/protocol/byte_map.h"

namespace tidehall {

struct AddressInfo {
    std::string strAddress;
    uint16_t nPort = 0;
};

struct LinkSettings {
    ByteMap byteMap;
    // How long a receive thread rests after each receive, which bounds how often it wakes. Tests set 0.
    int receivePauseMs = 10;
};

}  // namespace tidehall
