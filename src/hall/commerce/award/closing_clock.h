// The count-down of a popup that closes by itself.
#pragma once

#include <cmath>

#include "engine/scene/frame_time.h"

namespace tidehall {

class ClosingClock {
public:
    static constexpr float kUsualSeconds = 3;

    void Start(float seconds) { m_endTime = Time::Now() + seconds; }
    bool IsOver() const { return Time::Now() >= m_endTime; }
    // To the nearest second, so the last half second shows 0.
    long SecondsLeft() const { return IsOver() ? 0 : std::lround(m_endTime - Time::Now()); }

private:
    double m_endTime = 0;
};

}  // namespace tidehall
