// What each kind of fish is worth, and how hard it is to catch.
#pragma once

#include "net/protocol/records/fish_types.h"

namespace tidehall::practice {

struct Species {
    enum class Role { Plain, Boss, Bomb, King };

    // What a catch pays, in shots. For a snake: each wound.
    int multiple = 0;
    // How many nets a catch takes, on average.
    double nets = 1;
    Role role = Role::Plain;
    int blood = 0;
    // Only bosses have one; it is what the marquee calls them.
    const char* name = "";

    bool Sweeps() const { return role == Role::Bomb || role == Role::King; }
};

Species SpeciesOf(FishType kind);
// Whether the catch of a bomb or fish king can take a fish of that kind along.
bool CanSweep(FishType sweeper, FishType kind);

}  // namespace tidehall::practice
