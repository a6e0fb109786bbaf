/*
 * Throws an error that names the handle's pointer type, in readable form where demangling works
 * and raw otherwise.
 */
#include "base/handle.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace tidehall {

void ThrowEmptyHandle(const std::type_info& pointerType) {
    // The demangler allocates with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("read through an empty handle: ") + (name ? name.get() : pointerType.name()));
}

}  // namespace tidehall
