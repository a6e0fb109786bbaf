// The one source of time. Nothing else reads a system clock. Safe to read from any thread.
#pragma once

#include <atomic>
#include <cstdint>

namespace tidehall {

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since some fixed moment; never goes back.
    virtual double Monotonic() const = 0;
    // Seconds since 1970 in UTC.
    virtual double Unix() const = 0;
    // Seconds by which local time is ahead of UTC.
    virtual int UtcOffset() const = 0;

    int64_t UnixSeconds() const { return static_cast<int64_t>(Unix()); }

    // The system's clock, unless a VirtualClock lives.
    static const Clock& Current();
};

// Stands in for the system's clock while it lives, and moves only when told to.
class VirtualClock : public Clock {
public:
    static constexpr double kDefaultStart = 1798250400;  // 2026-12-26 10:00 in Beijing
    static constexpr int kBeijingOffset = 8 * 3600;

    explicit VirtualClock(double unixStart = kDefaultStart, int utcOffset = kBeijingOffset);
    ~VirtualClock() override;

    void Advance(double seconds) { m_elapsed = m_elapsed + seconds; }

    double Monotonic() const override { return m_elapsed; }
    double Unix() const override { return m_unixStart + m_elapsed; }
    int UtcOffset() const override { return m_utcOffset; }

private:
    double m_unixStart;
    int m_utcOffset;
    std::atomic<double> m_elapsed = 0;
    const Clock* m_previous;
};

}  // namespace tidehall
