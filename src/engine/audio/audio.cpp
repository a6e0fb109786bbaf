/*
 * Keeps the mixer once it has opened and lends it to audio sources.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"

namespace tidehall {

Audio::Audio() = default;

// Defined here because destroying the unique_ptr needs the complete Mixer type.
Audio::~Audio() = default;

bool Audio::OpenDevice() {
    if (!m_mixer) m_mixer = Mixer::Open();
    return m_mixer != nullptr;
}

Mixer* Audio::Output() {
    return Existing() ? Existing()->m_mixer.get() : nullptr;
}

}  // namespace tidehall
