/*
 * Tracks playback by the monotonic clock and passes each change on to the mixer if there is one,
 * so position and end work the same without a device.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace tidehall {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN fails the comparison and becomes 0.
    m_volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    if (Mixer* mixer = Audio::Output()) mixer->ApplyVolume(*this);
}

void AudioSource::Play() {
    Stop();
    if (!m_clip) return;
    m_state = State::Playing;
    // Kept for this run, so that a later change of m_loop does not affect it.
    m_startedLooping = m_loop;
    m_startTime = Clock::Current().Monotonic();
    if (Mixer* mixer = Audio::Output()) mixer->Play(*this);
    if (Audio* audio = Audio::Existing()) audio->OnPlay(*this);
}

void AudioSource::Stop() {
    m_state = State::Stopped;
    if (Mixer* mixer = Audio::Output()) mixer->Stop(*this);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    m_state = State::Paused;
    m_pauseTime = Clock::Current().Monotonic();
    if (Mixer* mixer = Audio::Output()) mixer->SetPaused(*this, true);
}

void AudioSource::Resume() {
    if (m_state != State::Paused) return;
    m_state = State::Playing;
    // Moves the start by the length of the pause: started at 10, paused at 12 and resumed at 20,
    // it becomes 18, and Elapsed goes on from 2.
    m_startTime += Clock::Current().Monotonic() - m_pauseTime;
    if (Mixer* mixer = Audio::Output()) mixer->SetPaused(*this, false);
}

bool AudioSource::IsPlaying() const {
    // The state stays Playing after a clip runs out, so the time decides. m_clip is set here, as
    // Play needs one and SetClip stops first.
    return m_state == State::Playing && (m_startedLooping || Elapsed() < m_clip->Length());
}

double AudioSource::Position() const {
    // Wraps for loops: 9 seconds into a clip of 4 is position 1.
    return IsPlaying() || m_state == State::Paused ? std::fmod(Elapsed(), m_clip->Length()) : 0;
}

double AudioSource::Elapsed() const {
    return (m_state == State::Paused ? m_pauseTime : Clock::Current().Monotonic()) - m_startTime;
}

}  // namespace tidehall
