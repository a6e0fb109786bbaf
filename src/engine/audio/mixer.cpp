/*
 * Plays each source by one of two routes: a single long looping clip as SDL_mixer's music stream,
 * the rest as decoded chunks on numbered channels. Play picks the route and notes which source
 * holds it, in m_streamer or m_channels. Stop, SetPaused and ApplyVolume look the source up there
 * and do nothing when it has no place.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "base/log.h"

namespace tidehall {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr double kShortestStream = 4;  // seconds
constexpr int kForever = -1;

SDL_RWops* Reader(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
}

}  // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0) {
            return std::unique_ptr<Mixer>(new Mixer);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Log::Info("no sound: {}", SDL_GetError());
    return nullptr;
}

Mixer::~Mixer() {
    // Music and chunks must be freed while the mixer is still open.
    Mix_FreeMusic(m_stream);
    for (const auto& [clip, chunk] : m_decoded) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const AudioSource& source) {
    // A second long loop, started while the first is streaming, is decoded and loops on a channel.
    if (source.Loop() && source.Clip()->Length() >= kShortestStream && !m_streamer) return Stream(source);
    Mix_Chunk* chunk = Decoded(source.Clip());
    if (!chunk) return;
    const int channel = FreeChannel();
    // Noted before ApplyVolume, which finds the channel by its source; the volume is then right
    // from the first sample.
    m_channels[channel] = &source;
    ApplyVolume(source);
    Mix_PlayChannel(channel, chunk, source.Loop() ? kForever : 0);
}

void Mixer::Stream(const AudioSource& source) {
    m_stream = Mix_LoadMUS_RW(Reader(*source.Clip()), SDL_TRUE);
    if (!m_stream) return Log::Error("{}: {}", source.Clip()->Path(), Mix_GetError());
    m_streamer = &source;
    ApplyVolume(source);
    Mix_PlayMusic(m_stream, kForever);
}

void Mixer::Stop(const AudioSource& source) {
    if (&source == m_streamer) {
        Mix_FreeMusic(std::exchange(m_stream, nullptr));
        m_streamer = nullptr;
    } else if (const int channel = ChannelOf(source); channel >= 0) {
        Mix_HaltChannel(channel);
        m_channels[channel] = nullptr;
    }
}

void Mixer::SetPaused(const AudioSource& source, bool paused) {
    if (&source == m_streamer) {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (const int channel = ChannelOf(source); channel >= 0) {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }
}

void Mixer::ApplyVolume(const AudioSource& source) {
    // Rounded to the nearest step of 128: a volume of 0.7 gives 89.6, plus 0.5 is 90.1, so 90.
    const int volume = static_cast<int>(source.Volume() * MIX_MAX_VOLUME + 0.5f);
    if (&source == m_streamer) {
        Mix_VolumeMusic(volume);
    } else if (const int channel = ChannelOf(source); channel >= 0) {
        Mix_Volume(channel, volume);
    }
}

Mix_Chunk* Mixer::Decoded(const std::shared_ptr<AudioClip>& clip) {
    if (const auto found = m_decoded.find(clip); found != m_decoded.end()) return found->second;
    // A count of 1 means that only this map still holds the clip, so no source can play it.
    std::erase_if(m_decoded, [](const auto& entry) {
        const bool unwanted = entry.first.use_count() == 1;
        if (unwanted) Mix_FreeChunk(entry.second);
        return unwanted;
    });
    Mix_Chunk* chunk = Mix_LoadWAV_RW(Reader(*clip), SDL_TRUE);
    if (!chunk) Log::Error("{}: {}", clip->Path(), Mix_GetError());
    // A failed load is kept as null, so playing the clip again neither decodes it nor logs again.
    return m_decoded[clip] = chunk;
}

int Mixer::FreeChannel() {
    const int count = static_cast<int>(m_channels.size());
    for (int channel = 0; channel < count; ++channel) {
        // A paused channel still counts as playing, so it is not given away.
        if (!Mix_Playing(channel)) return channel;
    }
    m_channels.push_back(nullptr);
    Mix_AllocateChannels(count + 1);
    return count;
}

int Mixer::ChannelOf(const AudioSource& source) const {
    const auto found = std::ranges::find(m_channels, &source);
    return found == m_channels.end() ? -1 : static_cast<int>(found - m_channels.begin());
}

}  // namespace tidehall
