// The sound device. Looped music is streamed, so that starting it costs no frame; other clips are decoded once.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace tidehall {

class Mixer {
public:
    // Null when there is no device.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();

    // The source must be stopped before it plays again or goes.
    void Play(const AudioSource& source);
    void Stop(const AudioSource& source);
    void SetPaused(const AudioSource& source, bool paused);
    void ApplyVolume(const AudioSource& source);

private:
    Mixer() = default;

    void Stream(const AudioSource& source);
    Mix_Chunk* Decoded(const std::shared_ptr<AudioClip>& clip);
    int FreeChannel();
    // -1 when it has none.
    int ChannelOf(const AudioSource& source) const;

    std::vector<const AudioSource*> m_channels;
    std::map<std::shared_ptr<AudioClip>, Mix_Chunk*> m_decoded;
    const AudioSource* m_streamer = nullptr;
    _Mix_Music* m_stream = nullptr;
};

}  // namespace tidehall
