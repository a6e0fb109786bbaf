/*
 * Stores how far server time leads the monotonic clock, so changing the device's date does not
 * shift Now; RefreshTime must come first.
 */
#include "app/account/game_time.h"

#include "base/clock.h"

namespace tidehall {

void GameTime::RefreshTime(double serverSeconds) {
    Instance().m_serverLead = serverSeconds - Clock::Current().Monotonic();
}

double GameTime::Now() {
    return Clock::Current().Monotonic() + Instance().m_serverLead;
}

DateTime GameTime::Now_DT() {
    return DateTime::FromSeconds(static_cast<int64_t>(Now()) + Clock::Current().UtcOffset());
}

}  // namespace tidehall
