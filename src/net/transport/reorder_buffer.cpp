/*
 * Compares each number with the next one expected: a match passes straight through, later ones
 * wait in a map until TakeDue finds their turn.
 */
#include "net/transport/reorder_buffer.h"

namespace tidehall {

ReorderBuffer::Verdict ReorderBuffer::Offer(PacketInfo& packet, uint32_t now) {
    const uint32_t number = packet.nIndex;
    if (number < m_expected || m_held.contains(number) || m_refused.contains(number)) return Verdict::Duplicate;
    if (number == m_expected) {
        ++m_expected;
        return Verdict::Due;
    }
    if (packet.data.size() > SOCKET_TCP_PACKET) {
        // Remembered, so the copy from another link counts as a duplicate and causes no second
        // error report.
        m_refused.insert(number);
        return Verdict::TooLargeToHold;
    }
    if (m_held.empty()) m_heldSince = now;
    m_held.emplace(number, std::move(packet));
    return Verdict::Held;
}

std::optional<PacketInfo> ReorderBuffer::TakeDue() {
    auto entry = m_held.extract(m_expected);
    if (!entry) return std::nullopt;
    ++m_expected;
    return std::move(entry.mapped());
}

}  // namespace tidehall
