/*
 * Turns the words of one voice into notes with times and frequencies. ReadBeats makes a beat of
 * each word, with ReadTones and ReadFrequency working out what sounds in it; Arpeggiate may then
 * break the chords into single notes. Up to there lengths are counted in steps, and ReadNotes
 * alone turns them into seconds as it lays the beats end to end.
 */
#include "baker/sounds/notation.h"

#include <cmath>
#include <map>

#include "baker/fault.h"
#include "baker/sources.h"
#include "base/text.h"

namespace tidehall::baker {
namespace {

constexpr int kOctave = 12;
// Limits a single word; ties may add up to more.
constexpr float kMostSteps = 1024;
constexpr float kSoftGain = 0.5f;

// Semitones above the root.
const std::map<std::string_view, std::vector<int>> kChords = {
    {"maj", {0, 4, 7}}, {"min", {0, 3, 7}},   {"sus", {0, 5, 7}},      {"dim", {0, 3, 6}},
    {"5", {0, 7}},      {"7", {0, 4, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"min7", {0, 3, 7, 10}}};

// Frequencies in hertz at the start and the end, equal when nothing glides.
struct Tone {
    float from;
    float to;
};

// What sounds together; a rest has no tones.
struct Beat {
    std::vector<Tone> tones;
    double steps = 1;
    float gain = 1;
};

float ReadFrequency(std::string_view word, const Instrument& instrument) {
    // A letter's position is its distance from C in semitones, with the spaces as the black keys:
    // E is at 4, F at 5, B at 11.
    constexpr std::string_view kScale = "C D EF G A B";
    constexpr int kConcertA = 4 * kOctave + 9;
    constexpr float kConcertPitch = 440;
    if (word == "x") return instrument.frequency;
    if (const auto hertz = ParseNumber<float>(word); hertz && *hertz > 0 && std::isfinite(*hertz)) return *hertz;
    if (word.size() >= 2) {
        const size_t degree = kScale.find(word[0]);
        const int accidental = (word[1] == '#') - (word[1] == 'b');
        const auto octave = ParseNumber<uint8_t>(word.substr(accidental ? 2 : 1));
        if (degree != std::string_view::npos && octave) {
            // "C5" is 5 * 12 + 0 - 57 = 3 semitones above A4, about 523 Hz.
            return kConcertPitch * SemitoneRatio(*octave * kOctave + static_cast<int>(degree) + accidental - kConcertA);
        }
    }
    Refuse("\"{}\" is no note", word);
}

// "+" joins members that sound together, ":" names a chord and ">" a glide. In "G5>C6:min" the
// whole chord glides, since its intervals apply to both ends.
std::vector<Tone> ReadTones(std::string_view word, const Instrument& instrument) {
    std::vector<Tone> tones;
    for (std::string_view member : Split(word, '+')) {
        const auto named = Split(member, ':');
        const auto glide = Split(named.front(), '>');
        // Without a ">" front and back are the same word, which gives a steady tone.
        const Tone root{ReadFrequency(glide.front(), instrument), ReadFrequency(glide.back(), instrument)};
        if (named.size() == 1) {
            tones.push_back(root);
            continue;
        }
        const auto chord = kChords.find(named.back());
        if (chord == kChords.end()) Refuse("\"{}\" is no chord", named.back());
        for (int interval : chord->second) {
            tones.push_back({root.from * SemitoneRatio(interval), root.to * SemitoneRatio(interval)});
        }
    }
    return tones;
}

std::vector<Beat> ReadBeats(std::span<const std::string_view> words, const Instrument& instrument) {
    std::vector<Beat> beats;
    for (std::string_view word : words) {
        if (word == "|") continue;
        Beat beat;
        // The length is cut off first, so the soft mark stands before it, as in "C5?*2", and a tie
        // can have a length too, as in "-*2".
        if (const size_t star = word.find('*'); star != std::string_view::npos) {
            beat.steps = ReadNumber(word.substr(star + 1));
            if (beat.steps <= 0 || beat.steps > kMostSteps) Refuse("\"{}\" has no usable length", word);
            word = word.substr(0, star);
        }
        // A tie lengthens the beat before it, even a rest. With nothing before it, it goes on to
        // ReadTones and is refused as no note.
        if (word == "-" && !beats.empty()) {
            beats.back().steps += beat.steps;
            continue;
        }
        if (word.ends_with('?')) {
            beat.gain = kSoftGain;
            word.remove_suffix(1);
        }
        // A rest stays in the list without tones, because it still takes up time.
        if (word != ".") beat.tones = ReadTones(word, instrument);
        beats.push_back(std::move(beat));
    }
    return beats;
}

// One beat for each step. Digits beyond the chord's notes go on in the octave above.
std::vector<Beat> Arpeggiate(const std::vector<Beat>& chords, std::string_view pattern) {
    // Makes sure that the subtraction of '0' below gives 0 to 9. The pattern must not be empty,
    // which ReadNotes sees to.
    if (pattern.find_first_not_of("0123456789.") != std::string_view::npos) Refuse("arp takes digits and dots");
    std::vector<Beat> beats;
    for (const Beat& chord : chords) {
        for (size_t step = 0; step < chord.steps; ++step) {
            // A chord of 2.5 steps gives beats of 1, 1 and 0.5.
            Beat& beat = beats.emplace_back(Beat{.steps = std::min(chord.steps - step, 1.0), .gain = chord.gain});
            // Counted from the chord's own start, so the pattern begins anew with each chord.
            const char digit = pattern[step % pattern.size()];
            if (digit == '.' || chord.tones.empty()) continue;
            // Digit 4 on a chord of three notes gives octave 1 and member 1: the second note, an
            // octave up.
            const auto [octave, member] = std::div(digit - '0', static_cast<int>(chord.tones.size()));
            const float frequency = chord.tones[member].from * SemitoneRatio(octave * kOctave);
            beat.tones = {{frequency, frequency}};
        }
    }
    return beats;
}

}  // namespace

float SemitoneRatio(float semitones) {
    return std::exp2(semitones / kOctave);
}

Score ReadNotes(const Voice& voice, std::span<const std::string_view> words) {
    auto beats = ReadBeats(words, *voice.instrument);
    if (!voice.arpeggio.empty()) beats = Arpeggiate(beats, voice.arpeggio);
    Score score;
    for (const Beat& beat : beats) {
        const double length = beat.steps * voice.step;
        for (const Tone& tone : beat.tones) {
            // Keeps the power of a chord near that of a single note: each of three tones gets
            // about 0.58 of the gain.
            const float gain = beat.gain / std::sqrt(static_cast<float>(beat.tones.size()));
            score.notes.push_back({voice.instrument, voice.envelope, score.length, length, tone.from, tone.to, gain});
        }
        score.length += length;
    }
    return score;
}

}  // namespace tidehall::baker
