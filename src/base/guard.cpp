/*
 * Rethrows the current exception to learn its type, so it must be called from within a catch
 * block; elsewhere the bare throw ends the program.
 */
#include "base/guard.h"

#include <exception>

#include "base/log.h"

namespace tidehall {

void LogCurrentException() {
    try {
        throw;
    } catch (const std::exception& fault) {
        Log::Error("{}", fault.what());
    } catch (...) {
        Log::Error("unknown exception");
    }
}

}  // namespace tidehall
