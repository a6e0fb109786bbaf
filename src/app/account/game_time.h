// The server's clock: its time at logon, carried forward by real time.
#pragma once

#include "base/singletion.h"
#include "framework/time/date_time.h"

namespace tidehall {

class GameTime : public Singletion<GameTime> {
public:
    static void RefreshTime(double serverSeconds);
    // Unix seconds.
    static double Now();
    // The same moment in the player's time zone.
    static DateTime Now_DT();

private:
    double m_serverLead = 0;  // over the monotonic clock
};

}  // namespace tidehall
