#include "net/protocol/wire_tally.h"

namespace tidehall {
namespace {

// SplitMix64's finaliser: without it, different sets of neighbouring ports would add up alike.
uint64_t Scatter(uint64_t value) {
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

}  // namespace

void WireTally::AddLink(uint16_t clientPort, uint16_t serverPort, uint64_t sent, uint64_t taken) {
    m_links += Scatter(uint64_t{clientPort} << 16 | serverPort);
    m_sent += sent;
    m_taken += taken;
}

}  // namespace tidehall
