// The ways in which a test can make a service misbehave.
#pragma once

namespace tidehall::practice {

struct Faults {
    // Links stay open and requests are recorded, but none is handled and nothing at all is sent.
    bool silent = false;
    bool ignorePings = false;
    bool ignoreHeartbeats = false;
    // Every message goes twice on every link.
    bool duplicate = false;
    // Messages wait for the end of the poll, and then go last first.
    bool reorder = false;
    // So many of the next messages take their number but are never sent, which leaves a gap.
    int dropNext = 0;
    // So many of the next frames get a wrong check code. A message is two frames where it has two links to go on.
    int corruptNext = 0;
};

}  // namespace tidehall::practice
