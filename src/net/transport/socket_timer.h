// One of a socket's time limits, in whole Unix seconds.
#pragma once

#include <cstdint>
#include <optional>

#include "base/clock.h"

namespace tidehall {

inline uint32_t SocketTime() {
    return static_cast<uint32_t>(Clock::Current().UnixSeconds());
}

class SocketTimer {
public:
    explicit SocketTimer(uint32_t seconds) : m_seconds(seconds) {}

    void Restart() { m_due = SocketTime() + m_seconds; }
    // Leaves a running timer as it is.
    void Start() {
        if (!m_due) Restart();
    }
    void Stop() { m_due.reset(); }

    // True once, when the time is up.
    bool Expire(uint32_t now) {
        if (!m_due || now < *m_due) return false;
        Stop();
        return true;
    }

private:
    uint32_t m_seconds;
    std::optional<uint32_t> m_due;
};

}  // namespace tidehall
