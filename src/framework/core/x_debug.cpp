#include "framework/core/x_debug.h"

#include <atomic>

#include "base/singletion.h"

namespace tidehall::XDebug {
namespace {

// Read without the singleton, since the link threads may log too.
std::atomic<bool> g_open = true;

// Opens the switch again when the singletons go, as a client started anew finds it.
struct LogSwitch : Singletion<LogSwitch> {
    ~LogSwitch() override { g_open = true; }
};

}  // namespace

void SetOpen(bool open) {
    LogSwitch::Instance();
    g_open = open;
}

bool IsOpen() {
    return g_open;
}

}  // namespace tidehall::XDebug
