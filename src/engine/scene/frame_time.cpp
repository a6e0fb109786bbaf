#include "engine/scene/frame_time.h"

#include <algorithm>

#include "base/clock.h"
#include "base/singletion.h"

namespace tidehall::Time {
namespace {

struct State : Singletion<State> {
    double start = Clock::Current().Monotonic();
    double game = 0;
    double real = 0;
    float gameDelta = 0;
    int64_t frame = 0;
    int targetFrameRate = 60;
};

}  // namespace

double Now() {
    return State::Instance().game;
}

float Delta() {
    return State::Instance().gameDelta;
}

double Real() {
    return State::Instance().real;
}

int64_t Frame() {
    return State::Instance().frame;
}

int TargetFrameRate() {
    return State::Instance().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    State::Instance().targetFrameRate = std::max(1, framesPerSecond);
}

void BeginFrame() {
    State& state = State::Instance();
    const double passed = std::max(0.0, Clock::Current().Monotonic() - state.start - state.real);
    const double gamePassed = std::min<double>(passed, kLongestFrame);
    state.real += passed;
    state.game += gamePassed;
    state.gameDelta = static_cast<float>(gamePassed);
    ++state.frame;
}

}  // namespace tidehall::Time
