// A mistake in the content. It ends the work on one source; the bake reports it and goes on with the others.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

#include "base/log.h"

namespace tidehall::baker {

template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::invalid_argument(fmt::vformat(format, fmt::make_format_args(args...)));
}

// A refusal that already says where it happened.
struct PlacedFault : std::runtime_error {
    PlacedFault(const std::string& place, const std::string& what) : runtime_error(place + ": " + what) {}
};

// Runs the work, and gives what it refuses this place ("file:line").
auto At(const std::string& place, auto work) {
    try {
        return work();
    } catch (const std::invalid_argument& refusal) {
        throw PlacedFault(place, refusal.what());
    }
}

// Runs the work, and logs its fault if it has one.
bool Attempt(const std::string& place, auto work) {
    try {
        At(place, work);
        return true;
    } catch (const std::exception& fault) {
        Log::Error("{}", fault.what());
        return false;
    }
}

}  // namespace tidehall::baker
