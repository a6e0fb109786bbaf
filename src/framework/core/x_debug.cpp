#include "framework/core/x_debug.h"

#include <atomic>
#include <memory>

#include "base/singletion.h"

namespace tidehall::XDebug {
namespace {

struct LogSwitch : Singletion<LogSwitch> {
    // Shared with the sinks, which other threads call and which may outlive this object.
    std::shared_ptr<std::atomic<bool>> open = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace

void SetOpen(bool open) {
    *LogSwitch::Instance().open = open;
}

Log::Sink Switched(Log::Sink sink) {
    return [open = LogSwitch::Instance().open, sink = std::move(sink)](Log::Level level, std::string_view line) {
        if (*open) sink(level, line);
    };
}

}  // namespace tidehall::XDebug
