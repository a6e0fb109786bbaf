// The notation of one voice: "C5 - E5*2 . | C4:maj G5>C6".
#pragma once

#include <span>
#include <string_view>

#include "baker/sounds/score.h"

namespace tidehall::baker {

struct Voice {
    const Instrument* instrument = nullptr;
    Envelope envelope;
    double step = 0;            // seconds
    std::string_view arpeggio;  // for each step, which note of the chord sounds: "0121"
};

// Refuses what it cannot read.
Score ReadNotes(const Voice& voice, std::span<const std::string_view> words);

float SemitoneRatio(float semitones);

}  // namespace tidehall::baker
