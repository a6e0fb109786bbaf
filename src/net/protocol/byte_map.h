// The substitution that every byte behind a frame's head passes through: a permutation and its inverse.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tidehall {

class ByteMap {
public:
    using Table = std::array<uint8_t, 256>;

    // Maps every byte to itself.
    ByteMap();

    // From the send table as 512 hexadecimal digits. Empty unless they spell a permutation.
    static std::optional<ByteMap> FromHex(std::string_view digits);
    static ByteMap Shuffled(uint64_t seed);

    const Table& SendTable() const { return m_send; }
    const Table& ReceiveTable() const { return m_receive; }

private:
    void Invert();

    Table m_send;
    Table m_receive;
};

}  // namespace tidehall
