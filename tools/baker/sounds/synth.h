// Plays a score into samples, and encodes them.
#pragma once

#include <string>
#include <vector>

#include "baker/sounds/score.h"

namespace tidehall::baker {

constexpr int kSampleRate = 44100;

// Mono, at a standard loudness. An effect begins and ends in silence; a loop's tails ring on into its beginning.
std::vector<float> Synthesise(const Score& score);

// With the information frame by which a player loops without a gap.
std::string EncodeMp3(const std::vector<float>& samples);

}  // namespace tidehall::baker
