/*
 * Keeps the player's gifts as last reported, where dwCount is an amount for torpedoes but an end
 * time for the rest.
 */
#include "hall/guild/union/union_items.h"

#include <algorithm>

#include "hall/guild/union/union_rules.h"

namespace tidehall {

void UnionItems::Replace(std::span<const tagPlayerGift> reported, int64_t now) {
    Clear();
    for (const tagPlayerGift& item : reported) {
        // A torpedo row needs a count above 0, and another item needs an end time later than
        // `now`.
        if (item.dwCount > (item.bID == kTorpedoGift ? 0 : now)) m_unionMyItems.push_back(item);
    }
}

void UnionItems::SpendTorpedoes(uint32_t count) {
    const auto held = std::ranges::find(m_unionMyItems, kTorpedoGift, &tagPlayerGift::bID);
    if (held == m_unionMyItems.end()) return;
    // Subtracting only from a larger count keeps the unsigned value from wrapping. Spending 5 of 5
    // removes the row.
    if (held->dwCount > count) {
        held->dwCount -= count;
    } else {
        m_unionMyItems.erase(held);
    }
}

uint32_t UnionItems::FishTorpedoCount() const {
    const auto held = std::ranges::find(m_unionMyItems, kTorpedoGift, &tagPlayerGift::bID);
    return held == m_unionMyItems.end() ? 0 : held->dwCount;
}

}  // namespace tidehall
