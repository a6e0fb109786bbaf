// One side's account of its links. Two accounts tell exactly whether anything is still on its way between the sides.
#pragma once

#include <cstdint>

namespace tidehall {

class WireTally {
public:
    // An open link. `sent` counts from the moment of the send call, `taken` only what has been acted on.
    void AddLink(uint16_t clientPort, uint16_t serverPort, uint64_t sent, uint64_t taken);
    // This side has work that needs no more time to pass, such as a connect under way.
    void MarkBusy() { m_busy = true; }

    // Both sides hold the same links open, and each has acted on all that the other sent. No link takes more than was
    // sent on it, so equal totals mean that every single link is drained.
    friend bool IsWireQuiet(const WireTally& a, const WireTally& b) {
        return !a.m_busy && !b.m_busy && a.m_links == b.m_links && a.m_sent == b.m_taken && a.m_taken == b.m_sent;
    }

private:
    uint64_t m_links = 0;  // a digest of the set of links, whatever their order
    uint64_t m_sent = 0;
    uint64_t m_taken = 0;
    bool m_busy = false;
};

}  // namespace tidehall
