// The last reply to a query, kept so that a window reopened soon need not ask again. Times are game time in seconds.
#pragma once

#include <optional>
#include <utility>

namespace tidehall {

template <class T>
class NetDataCache {
public:
    static constexpr double kFreshSeconds = 3600;

    bool NeedFresh(double now, double cd = kFreshSeconds) const { return !m_time || *m_time + cd < now; }

    void SetData(T reply, double now) {
        data = std::move(reply);
        m_time = now;
    }

    // Keeps the data, but it no longer counts as fresh.
    void Rest() { m_time.reset(); }

    T data{};

private:
    std::optional<double> m_time;
};

}  // namespace tidehall
