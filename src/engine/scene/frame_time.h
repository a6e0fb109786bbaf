// The frame's view of the Clock. Every value stands still for the length of a frame.
#pragma once

#include <cstdint>

namespace tidehall::Time {

constexpr float kFixedTick = 0.02f;
// Game time moves at most this far in one frame, so that a stall skips no more of an animation.
constexpr float kLongestFrame = 1.f / 3;

// Game seconds since the scene was made.
double Now();
// Game seconds since the last frame.
float Delta();
// Real seconds since the scene was made, stalls included.
double Real();
int64_t Frame();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Reads the clock for a new frame. Only the scene calls it.
void BeginFrame();

}  // namespace tidehall::Time
