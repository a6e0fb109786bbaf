// Turns the copies that arrive on several links, in any order, into each message once and in order.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "net/protocol/packet_info.h"

namespace tidehall {

class ReorderBuffer {
public:
    static constexpr uint32_t OutTime_PacketBuffer = 10;

    enum class Verdict { Due, Held, Duplicate, TooLargeToHold };

    // Moves from the packet only when it is held.
    Verdict Offer(PacketInfo& packet, uint32_t now);
    // The held message whose turn has come, if any.
    std::optional<PacketInfo> TakeDue();

    size_t HeldCount() const { return m_held.size(); }
    // The age counts from when the buffer was last empty.
    bool IsOverdue(uint32_t now) const { return !m_held.empty() && now > m_heldSince + OutTime_PacketBuffer; }

private:
    uint32_t m_expected = 0;  // every number below it has been seen
    std::map<uint32_t, PacketInfo> m_held;
    std::set<uint32_t> m_refused;
    uint32_t m_heldSince = 0;
};

}  // namespace tidehall
