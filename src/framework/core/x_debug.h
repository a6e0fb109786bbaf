// The game's own log calls, with the switch that silences them. The fish room shuts the switch for good when it
// opens. Everything written straight through Log is always written, whatever the switch says.
#pragma once

#include "base/log.h"

namespace tidehall::XDebug {

// Open at start.
void SetOpen(bool open);
bool IsOpen();

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (IsOpen()) tidehall::Log::Info(format, std::forward<Args>(args)...);
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    if (IsOpen()) tidehall::Log::Warning(format, std::forward<Args>(args)...);
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    if (IsOpen()) tidehall::Log::Error(format, std::forward<Args>(args)...);
}

}  // namespace tidehall::XDebug
