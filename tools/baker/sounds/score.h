// A clip as notes in time: what a recipe means, and all that the synthesiser needs.
#pragma once

#include <vector>

#include "baker/sounds/instruments.h"

namespace tidehall::baker {

struct Note {
    const Instrument* instrument = nullptr;
    Envelope envelope;
    double start = 0;  // seconds
    double length = 0;
    float frequency = 0;
    float endFrequency = 0;  // it glides there over its length
    float gain = 1;
};

struct Score {
    std::vector<Note> notes;
    double length = 0;  // to the end of the last step; a loop lasts exactly this long
    bool loop = false;
    float level = 1;  // relative to the standard loudness
    float reverb = 0;
    float echo = 0;
    float delay = 0.18f;  // seconds between echoes
};

}  // namespace tidehall::baker
