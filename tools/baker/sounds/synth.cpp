/*
 * Turns a score into samples and samples into MP3. Each note gets a loudness curve, whose size
 * also fixes that of its frequency curve, and its instrument's partials and noise are summed under
 * the two. Echo and reverb then lengthen the mix, so folding a loop or trimming an effect has to
 * come after them. The random numbers start from a fixed seed, so one score gives the same samples
 * each time.
 */
#include "baker/sounds/synth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>

#include "baker/fault.h"
#include "baker/sounds/notation.h"
#include "base/random.h"

namespace tidehall::baker {
namespace {

using Samples = std::vector<float>;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHighestFrequency = 15000;
constexpr float kShortestFade = 0.005f;  // anything quicker clicks
// e^-6.5 is about 0.0015, just below kSilence.
constexpr float kDecaysToSilence = 6.5f;
// In two seconds the longest comb goes round about 41 times, and 0.8^41 is about 0.0001.
constexpr float kRoomTail = 2;
constexpr float kSilence = 0.002f;

// Rounds to the nearest sample: 0.18 s gives 7938.
size_t SampleCount(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

// Flat at both ends, so fades start and stop without a corner. The clamp lets callers pass times
// outside the fade.
float SmoothStep(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

// When the note begins to fade, and over how long.
std::pair<float, float> Ending(const Note& note) {
    const Envelope& envelope = note.envelope;
    // A note with a decay but no release ignores its written length: attack 0.01 and decay 0.2
    // make it ring for 0.01 + 0.2 * 6.5 = 1.31 s.
    const bool ringsOut = envelope.release == 0 && envelope.decay > 0;
    return {ringsOut ? envelope.attack + envelope.decay * kDecaysToSilence : static_cast<float>(note.length),
            std::max(envelope.release, kShortestFade)};
}

Samples Loudness(const Note& note) {
    const auto [end, fade] = Ending(note);
    const Envelope& envelope = note.envelope;
    Samples levels(SampleCount(end + fade));
    for (size_t i = 0; i < levels.size(); ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float decayed =
            envelope.decay > 0 ? std::exp(-std::max(time - envelope.attack, 0.0f) / envelope.decay) : 1;
        // The last factor stays 1 until the end and reaches 0 one fade later, where the samples
        // stop. The lower bound on the attack avoids dividing by zero.
        levels[i] = note.gain * decayed * SmoothStep(time / std::max(envelope.attack, 0.001f)) *
                    SmoothStep(1 - (time - end) / fade);
    }
    return levels;
}

Samples Frequencies(const Note& note, size_t count) {
    constexpr float kVibratoRate = 5.3f, kVibratoOnset = 0.3f;
    const Instrument& instrument = *note.instrument;
    Samples frequencies(count, note.frequency);
    if (instrument.bend == 0 && instrument.vibrato == 0 && note.frequency == note.endFrequency) return frequencies;
    // In semitones, so that the glide sounds even: from 440 to 880 Hz is 12, and halfway through
    // the note 6 have passed. The minimum below holds the end pitch while the note fades.
    const float glide = 12 * std::log2(note.endFrequency / note.frequency);
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float vibrato =
            instrument.vibrato * SmoothStep(time / kVibratoOnset) * std::sin(2 * kPi * kVibratoRate * time);
        frequencies[i] *= SemitoneRatio(glide * std::min(time / static_cast<float>(note.length), 1.0f) +
                                        instrument.bend * std::exp(-time / instrument.bendTime) + vibrato);
    }
    return frequencies;
}

void AddPartial(Samples& wave, const Samples& frequencies, const Partial& partial) {
    constexpr float kInaudible = 1e-4f;
    // Damping is per second, and this is its share for one sample.
    const float fall = std::exp(-partial.damping / kSampleRate);
    float level = partial.level, phase = 0;
    for (size_t i = 0; i < wave.size() && level > kInaudible; ++i, level *= fall) {
        const float frequency = frequencies[i] * partial.ratio;
        // Too high a partial is silent but goes on decaying, so if a glide brings it back down it
        // returns at the level it would have had.
        if (frequency > kHighestFrequency) continue;
        wave[i] += level * std::sin(2 * kPi * phase);
        phase += frequency / kSampleRate;
        // One subtraction is enough, as a step is at most 15000 / 44100, about 0.34 of a turn.
        if (phase >= 1) phase -= 1;
    }
}

// White noise through a state-variable band filter that follows the note, equally loud at any pitch.
void AddNoise(Samples& wave, const Samples& frequencies, const Noise& noise, Random& random) {
    constexpr float kInaudible = 1e-4f;
    const float fall = std::exp(-noise.damping / kSampleRate);
    float level = noise.level, bandState = 0, lowState = 0;
    for (size_t i = 0; i < wave.size() && level > kInaudible; ++i, level *= fall) {
        // The cap keeps the tangent well away from its pole at half the sample rate.
        const float g = std::tan(kPi * std::min(frequencies[i] * noise.ratio, kHighestFrequency) / kSampleRate);
        const float band =
            (bandState + g * (random.Range(-1.0f, 1.0f) - lowState)) / (1 + g * (g + 1 / noise.sharpness));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        // The filter amplifies its centre by the sharpness, over a band whose width goes with g /
        // sharpness. The noise power thus grows with g * sharpness, and dividing by the root evens
        // it out.
        wave[i] += level * band / std::sqrt(g * noise.sharpness);
    }
}

void AddNote(Samples& mix, const Note& note, Random& random) {
    const Samples levels = Loudness(note);
    const Samples frequencies = Frequencies(note, levels.size());
    Samples wave(levels.size());
    for (const Partial& partial : note.instrument->partials) AddPartial(wave, frequencies, partial);
    AddNoise(wave, frequencies, note.instrument->noise, random);
    const size_t start = SampleCount(note.start);
    // Only ever grows the mix, since a note may end before one that was added earlier.
    mix.resize(std::max(mix.size(), start + wave.size()));
    for (size_t i = 0; i < wave.size(); ++i) mix[start + i] += wave[i] * levels[i];
}

// Feeds the signal back after a delay, a little duller each time.
void FeedBack(Samples& signal, size_t delay, float amount) {
    constexpr float kBrightness = 0.55f;
    // Keeps the filter from sinking into denormal numbers during silence, which many processors
    // handle slowly.
    constexpr float kAboveDenormals = 1e-12f;
    float dulled = 0;
    // Reads samples that this loop has already changed, so a single pass makes all the repeats.
    for (size_t i = delay; i < signal.size(); ++i) {
        dulled += kBrightness * (signal[i - delay] - dulled) + kAboveDenormals;
        signal[i] += amount * dulled;
    }
}

// An all-pass filter: it smears the sound in time but leaves each frequency as loud as before. A
// lone 1 comes out as -0.6, then one delay apart as 0.64, 0.384 and so on.
void Diffuse(Samples& signal, size_t delay) {
    constexpr float kAmount = 0.6f;
    Samples line(delay);
    for (size_t i = 0; i < signal.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = signal[i] + kAmount * delayed;
        signal[i] = delayed - kAmount * line[i % delay];
    }
}

void AddEcho(Samples& mix, float amount, float delay) {
    if (amount == 0) return;
    // Room for the repeats to fall to kSilence. With amount 0.5 and delay 0.18 that takes about 9
    // repeats, or 1.6 s. The amount must lie below 1, where the logarithm is negative.
    mix.resize(mix.size() + SampleCount(delay * std::log(kSilence) / std::log(amount)));
    FeedBack(mix, SampleCount(delay), amount);
}

// Parallel combs of unrelated lengths, then all-pass filters.
void AddReverb(Samples& mix, float amount) {
    constexpr size_t kCombs[] = {1327, 1493, 1657, 1811, 1973, 2153};
    constexpr float kFeedback = 0.8f, kCombLevel = 0.3f;
    if (amount == 0) return;
    mix.resize(mix.size() + SampleCount(kRoomTail));
    Samples room(mix.size());
    for (size_t delay : kCombs) {
        Samples comb = mix;
        FeedBack(comb, delay, kFeedback);
        // Takes the dry sound out again, so that the room holds reflections alone.
        for (size_t i = 0; i < mix.size(); ++i) room[i] += kCombLevel * (comb[i] - mix[i]);
    }
    for (size_t delay : {557, 341, 113}) Diffuse(room, delay);
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += amount * room[i];
}

// What rings past the end is added to the beginning: with length 4, sample 5 lands on sample 1.
// The length must not be 0.
Samples FoldIntoLoop(const Samples& mix, size_t length) {
    Samples loop(length);
    for (size_t i = 0; i < mix.size(); ++i) loop[i % length] += mix[i];
    return loop;
}

// Brings the loudest moment to one level for all clips, as far as the highest peak allows.
void Normalise(Samples& mix, float level) {
    constexpr float kStandardLoudness = 0.22f, kHighestPeak = 0.85f, kMoment = 0.1f;
    const size_t window = SampleCount(kMoment);
    double energy = 0, mostEnergy = 0;
    float peak = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        // A running sum over the last 0.1 s, or 4410 samples: the newest square comes in and the
        // oldest drops out.
        energy += mix[i] * mix[i] - (i >= window ? mix[i - window] * mix[i - window] : 0);
        mostEnergy = std::max(mostEnergy, energy);
        peak = std::max(peak, std::abs(mix[i]));
    }
    // Also keeps the divisions below from meeting a zero, as with an empty mix.
    if (peak < kSilence) Refuse("the clip is silent");
    const float loudness = std::sqrt(static_cast<float>(mostEnergy / window));
    // The smaller gain wins. At level 1, loudness 0.1 asks for 2.2, but a peak of 0.5 allows only
    // 1.7. A level above 1 does not raise the permitted peak.
    const float gain = std::min(level * kStandardLoudness / loudness, std::min(level, 1.0f) * kHighestPeak / peak);
    for (float& sample : mix) sample *= gain;
}

// Expects the final gain to be applied, as it compares with kSilence. The clip keeps at least the
// shortest length, then gets 0.02 s of zeros.
void TrimTail(Samples& mix, size_t shortest) {
    constexpr float kClosingSilence = 0.02f;
    while (!mix.empty() && std::abs(mix.back()) < kSilence) mix.pop_back();
    mix.resize(std::max(mix.size(), shortest) + SampleCount(kClosingSilence));
}

}  // namespace

std::vector<float> Synthesise(const Score& score) {
    Samples mix;
    Random random(1);
    for (const Note& note : score.notes) AddNote(mix, note, random);
    AddEcho(mix, score.echo, score.delay);
    AddReverb(mix, score.reverb);
    // Before normalising, because overlapping tails can raise the peak.
    if (score.loop) mix = FoldIntoLoop(mix, std::max<size_t>(SampleCount(score.length), 1));
    Normalise(mix, score.level);
    if (!score.loop) TrimTail(mix, SampleCount(score.length));
    return mix;
}

std::string EncodeMp3(const std::vector<float>& samples) {
    constexpr int kKilobits = 96, kQuality = 5;
    constexpr size_t kEncoderSlack = 16384;
    // The encoder's set-up writes tables that all its instances share.
    static std::mutex oneAtATime;
    const std::scoped_lock lock(oneAtATime);

    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_num_channels(lame.get(), 1);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    // Set outright, since LAME may otherwise pick a lower rate to suit the bit rate.
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kKilobits);
    lame_set_quality(lame.get(), kQuality);
    if (lame_init_params(lame.get()) < 0) Refuse("the MP3 encoder does not start");

    // At 96 kilobits a second a sample takes about 0.27 bytes, so a byte each leaves ample room.
    std::vector<unsigned char> bytes(samples.size() + kEncoderSlack);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(lame.get(), samples.data(), samples.data(),
                                                   static_cast<int>(samples.size()), bytes.data(), room);
    const int rest = body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
    if (rest < 0) Refuse("the MP3 encoder failed");
    // Its contents are known only after the flush. It replaces the placeholder frame at the front,
    // so the size stays body + rest.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + rest};
}

}  // namespace tidehall::baker
