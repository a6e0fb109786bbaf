// The named instruments. Each is a set of sine partials and a band of noise under one envelope.
#pragma once

#include <string_view>
#include <vector>

namespace tidehall::baker {

// Times are in seconds.
struct Envelope {
    float attack = 0.002f;
    float decay = 0;    // until it has fallen to a third; 0 holds its level
    float release = 0;  // the fade after the note's end; 0 lets it ring out
};

struct Partial {
    float ratio;  // to the note's frequency
    float level;
    float damping = 0;  // how much faster than the note it dies, per second
};

struct Noise {
    float level = 0;
    float ratio = 1;  // of the band's centre to the note's frequency
    float sharpness = 0.7f;
    float damping = 0;
};

struct Instrument {
    std::string_view name;
    float frequency;  // of the note "x"
    Envelope envelope;
    std::vector<Partial> partials;
    Noise noise{};
    float bend = 0;  // semitones off pitch at the start
    float bendTime = 0.03f;
    float vibrato = 0;  // semitones
};

// Refuses an unknown name.
const Instrument& FindInstrument(std::string_view name);

}  // namespace tidehall::baker
