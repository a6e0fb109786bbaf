/*
 * Holds the process-wide sink behind one lock: Write passes each line to it, and SetSink swaps it.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace tidehall::Log {
namespace {

struct State {
    // Recursive because the sink runs under the lock, and a sink that logs would otherwise block
    // its own thread.
    std::recursive_mutex mutex;
    Sink sink = StandardErrorSink(Level::Warning);
};

// Never destroyed, so that static destructors may still log.
State& GetState() {
    static auto* state = new State;
    return *state;
}

}  // namespace

Sink StandardErrorSink(Level lowest) {
    return [lowest](Level level, std::string_view line) {
        if (level < lowest) return;
        const char* tag = level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
        // A string_view need not end in a null character, so its length goes along as the
        // precision.
        std::fprintf(stderr, "%s: %.*s\n", tag, static_cast<int>(line.size()), line.data());
    };
}

Sink SetSink(Sink sink) {
    const std::lock_guard lock(GetState().mutex);
    return std::exchange(GetState().sink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::lock_guard lock(GetState().mutex);
    if (GetState().sink) GetState().sink(level, line);
}

}  // namespace tidehall::Log
