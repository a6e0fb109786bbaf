/*
 * Keeps a stack of destroy functions and runs it from the top.
 */
#include "base/singletion.h"

#include <vector>

namespace tidehall {
namespace {

std::vector<void (*)()>& Destroyers() {
    static std::vector<void (*)()> destroyers;
    return destroyers;
}

}  // namespace

void detail::OnSingletionMade(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void DestroySingletions() {
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        // Removed before the call, as a destructor may make another singletion, whose new entry
        // this loop then also runs.
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace tidehall
