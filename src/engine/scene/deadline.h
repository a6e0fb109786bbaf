// A moment of game time that lies at least one frame ahead.
#pragma once

#include "engine/scene/frame_time.h"

namespace tidehall {

class Deadline {
public:
    explicit Deadline(float seconds) : m_time(Time::Now() + seconds), m_setInFrame(Time::Frame()) {}

    bool HasPassed() const { return Time::Frame() > m_setInFrame && Time::Now() >= m_time - kRounding; }
    void Extend(float seconds) { m_time += seconds; }

private:
    // Frame times that should add up to the wait exactly can fall short by a rounding error.
    static constexpr double kRounding = 1e-5;

    double m_time;
    int64_t m_setInFrame;
};

}  // namespace tidehall
