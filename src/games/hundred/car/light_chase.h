// The way of the light round the wheel: it gathers speed, runs, slows down and stops on the winning slot.
#pragma once

#include <vector>

#include "base/random.h"

namespace tidehall::car {

struct ChaseStep {
    int slot;
    // How long the light stays there.
    int frames;
};

// `winner` is a slot of the wheel. The start, the length and the direction are drawn.
std::vector<ChaseStep> PlanChase(int winner, Random& random);

}  // namespace tidehall::car
