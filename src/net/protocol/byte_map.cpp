#include "net/protocol/byte_map.h"

#include <bitset>
#include <charconv>
#include <numeric>

#include "base/random.h"

namespace tidehall {

ByteMap::ByteMap() {
    std::iota(m_send.begin(), m_send.end(), uint8_t{0});
    Invert();
}

std::optional<ByteMap> ByteMap::FromHex(std::string_view digits) {
    ByteMap map;
    if (digits.size() != 2 * map.m_send.size()) return std::nullopt;

    std::bitset<256> seen;
    const char* next = digits.data();
    for (uint8_t& entry : map.m_send) {
        const char* end = next + 2;
        if (std::from_chars(next, end, entry, 16).ptr != end) return std::nullopt;
        seen.set(entry);
        next = end;
    }
    if (!seen.all()) return std::nullopt;
    map.Invert();
    return map;
}

ByteMap ByteMap::Shuffled(uint64_t seed) {
    ByteMap map;
    Random(seed).Shuffle(map.m_send);
    map.Invert();
    return map;
}

void ByteMap::Invert() {
    for (size_t plain = 0; plain < m_send.size(); ++plain) m_receive[m_send[plain]] = static_cast<uint8_t>(plain);
}

}  // namespace tidehall
