// Makes the payloads of a hostile server out of those of an honest one.
#pragma once

#include <map>
#include <vector>

#include "base/random.h"
#include "net/protocol/packet_info.h"

namespace tidehall {

class Forger {
public:
    explicit Forger(Random& random) : m_random(random) {}

    void Learn(MessageKey key, ByteView payload);
    bool Knows(MessageKey key) const { return m_samples.contains(key); }
    // Whether every sample of it is empty or all zeros.
    bool KnowsOnlyBlanks(MessageKey key) const;
    // A genuine payload at the wrong time, or a truncated, oversized or mutated one. Some name that user.
    Bytes Forge(MessageKey key, uint32_t userId);

private:
    int Below(size_t limit) { return m_random.Range(0, static_cast<int>(limit)); }
    Bytes Filler(size_t size);
    void Mutate(Bytes& payload);

    Random& m_random;
    std::map<MessageKey, std::vector<Bytes>> m_samples;
};

}  // namespace tidehall
