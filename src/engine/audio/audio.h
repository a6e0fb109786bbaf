// The sound output that all audio sources share. Until a device is opened it is silent and decodes nothing.
#pragma once

#include <memory>

#include "base/callback.h"
#include "base/singletion.h"
#include "engine/audio/audio_source.h"

namespace tidehall {

class Mixer;

class Audio : public Singletion<Audio> {
public:
    Audio();
    ~Audio() override;

    // False when the machine has none, which only means silence.
    bool OpenDevice();

    // Raised whenever a source starts, device or not.
    CallbackList<const AudioSource&> OnPlay;

private:
    friend class AudioSource;
    // Null without a device.
    static Mixer* Output();

    std::unique_ptr<Mixer> m_mixer;
};

}  // namespace tidehall
