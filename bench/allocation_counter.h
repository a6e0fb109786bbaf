// Counts this thread's calls of operator new from the moment it is made.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace tidehall {

class AllocationCounter {
public:
    AllocationCounter();

    int64_t Count() const;
    // Adds the counter "allocations", for each iteration. Call it straight after the timed loop.
    void Report(benchmark::State& state) const;

private:
    int64_t m_start;
};

}  // namespace tidehall
