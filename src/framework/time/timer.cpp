#include "framework/time/timer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/handle.h"
#include "base/singletion.h"
#include "engine/scene/frame_time.h"

namespace tidehall {
namespace {

struct LiveTimers : Singletion<LiveTimers> {
    std::vector<Handle<Timer>> list;
};

int WholeSeconds(double left) {
    return static_cast<int>(std::clamp<double>(std::ceil(left), 0, std::numeric_limits<int>::max()));
}

}  // namespace

Timer::Timer() {
    LiveTimers::Instance().list.emplace_back(this);
}

void Timer::SetTime(float seconds) {
    m_targetTime = Time::Now() + (std::isnan(seconds) ? 0 : seconds);
    m_isOver = false;
}

void Timer::Update() {
    auto& list = LiveTimers::Instance().list;
    // By index, since handlers may make timers.
    for (size_t i = 0; i < list.size(); ++i) {
        if (Timer* timer = list[i].Get()) timer->Tick();
    }
    std::erase(list, nullptr);
}

void Timer::ClearAll() {
    LiveTimers::Instance().list.clear();
}

void Timer::Tick() {
    if (m_isOver) return;
    const Lifetime life = Life();
    if (const int second = WholeSeconds(m_targetTime - Time::Now()); second != m_curSecond) {
        m_curSecond = second;
        OnSecond(second);
    }
    if (!life.IsAlive() || Time::Now() < m_targetTime) return;
    m_isOver = true;
    OnOver();
}

}  // namespace tidehall
