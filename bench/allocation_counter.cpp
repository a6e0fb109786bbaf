#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t allocations = 0;

}  // namespace

// A sanitizer brings its own operators, and then nothing is counted. Otherwise the array and no-throw forms end here.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace tidehall {

AllocationCounter::AllocationCounter() : m_start(allocations) {}

int64_t AllocationCounter::Count() const {
    return allocations - m_start;
}

void AllocationCounter::Report(benchmark::State& state) const {
    const auto count = static_cast<double>(Count());
    state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace tidehall
