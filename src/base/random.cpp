/*
 * Steps a 64-bit state, scrambles its old value into 32 bits, and derives ranges and fractions
 * from those.
 */
#include "base/random.h"

#include <bit>

namespace tidehall {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::Seed(uint64_t seed) {
    m_state = 0;
    Next();
    m_state += seed;
    Next();
}

uint32_t Random::Next() {
    const uint64_t old = m_state;
    m_state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    return std::rotr(static_cast<uint32_t>(((old >> 18) ^ old) >> 27), static_cast<int>(old >> 59));
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    // The high half of the product scales the draw: with a span of 10, a draw of 2^31 gives 5.
    return static_cast<int>(low + static_cast<int64_t>((Next() * span) >> 32));
}

float Random::Value() {
    // A float holds 24 bits exactly, so this cannot round up to 1.
    return static_cast<float>(Next() >> 8) / (1 << 24);
}

}  // namespace tidehall
