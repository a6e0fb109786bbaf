// The guild gifts that the player holds. All guilds share them, and they are kept until logout.
#pragma once

#include <span>
#include <vector>

#include "base/singletion.h"
#include "net/protocol/records/guild.h"

namespace tidehall {

class UnionItems : public Singletion<UnionItems> {
public:
    // Leaves out the empty rows, and the items that have run out by `now` (Unix seconds).
    void Replace(std::span<const tagPlayerGift> reported, int64_t now);
    void SpendTorpedoes(uint32_t count);
    void Clear() { m_unionMyItems.clear(); }

    const std::vector<tagPlayerGift>& Items() const { return m_unionMyItems; }
    uint32_t FishTorpedoCount() const;

private:
    std::vector<tagPlayerGift> m_unionMyItems;
};

}  // namespace tidehall
