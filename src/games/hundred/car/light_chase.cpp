#include "games/hundred/car/light_chase.h"

#include <algorithm>

#include "net/protocol/games/car_race.h"

namespace tidehall::car {
namespace {

constexpr int kShortestRun = 40;
constexpr int kLongestRun = 69;
// Over this many steps the light gathers speed, and loses it again.
constexpr int kRamp = 20;
// The slowing begins this many steps before the ramp, drawn afresh at each step so that the light falters.
constexpr int kLeastLead = 3;
constexpr int kMostLead = 9;
constexpr int kFullSpeedFrames = 4;
constexpr int kRampFrames = 6;

// From twice kRampFrames at a speed of 0 down to kRampFrames at a speed of kRamp.
int FramesAt(int speed) {
    return ((2 * kRamp - speed) * kRampFrames + kRamp - 1) / kRamp;
}

}  // namespace

std::vector<ChaseStep> PlanChase(int winner, Random& random) {
    const bool anticlockwise = random.Range(0, 2) == 0;
    const auto slotAt = [anticlockwise](int index) { return anticlockwise ? kSlotCount - 1 - index : index; };

    const int length = random.Range(kShortestRun, kLongestRun + 1);
    const int drawnStart = random.Range(0, kSlotCount);
    const int start = anticlockwise ? kSlotCount - drawnStart : drawnStart;
    const int laps = (length - drawnStart) / kSlotCount + 1;
    const int end = laps * kSlotCount + slotAt(winner) + 1;

    std::vector<ChaseStep> steps;
    int inSpeed = 0, outSpeed = kRamp, speed = 0;
    for (int i = start; i < end; ++i) {
        if (inSpeed < kRamp) speed = ++inSpeed;
        const bool slowing = i >= end - random.Range(kLeastLead, kMostLead + 1) - kRamp;
        if (slowing) speed = outSpeed = std::max(outSpeed - 1, 0);
        steps.push_back({slotAt(i % kSlotCount), i > kRamp && !slowing ? kFullSpeedFrames : FramesAt(speed)});
    }
    return steps;
}

}  // namespace tidehall::car
