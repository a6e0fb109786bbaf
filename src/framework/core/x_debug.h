// The switch with which the game silences its own log. Lines are written through Log; only a sink that was
// installed through Switched obeys, so tests and verbose runs still see everything.
#pragma once

#include "base/log.h"

namespace tidehall::XDebug {

// Open at start.
void SetOpen(bool open);

// A sink that passes lines on while the switch is open.
Log::Sink Switched(Log::Sink sink);

}  // namespace tidehall::XDebug
