// The endurance journeys are short unless TIDEHALL_FULL_RUN=1.
#pragma once

#include <cstdlib>
#include <string_view>

namespace tidehall {

inline bool IsFullRun() {
    const char* value = std::getenv("TIDEHALL_FULL_RUN");
    return value && std::string_view(value) == "1";
}

}  // namespace tidehall
