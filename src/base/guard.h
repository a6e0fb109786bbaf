// The boundary at which a fault in one callback is logged, so that the rest of the frame carries on.
#pragma once

namespace tidehall {

// Logs the exception being handled.
void LogCurrentException();

template <class F>
void Guarded(F&& call) {
    try {
        call();
    } catch (...) {
        LogCurrentException();
    }
}

}  // namespace tidehall
