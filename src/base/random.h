// A seedable generator (PCG32) with its own ranges, so that a seed gives the same run on every platform.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace tidehall {

class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    // The client's generator. Main thread only.
    static Random& Shared();

    void Seed(uint64_t seed);
    uint32_t Next();

    // From `low` up to but not including `high`; `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high) { return low + (high - low) * Value(); }
    // From 0 up to but not including 1.
    float Value();
    bool Chance(double probability) { return Next() < probability * 4294967296.0; }

    // The items must not be empty.
    auto& Pick(auto& items) { return items[Range(0, static_cast<int>(std::size(items)))]; }

    void Shuffle(auto& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    uint64_t m_state = 0;
};

}  // namespace tidehall
