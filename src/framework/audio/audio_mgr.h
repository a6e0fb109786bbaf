// Plays every sound by clip name: effects on a pool of sources, and music on a stack of layers where a higher layer
// takes over from a lower one and gives way to it again.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/singletion.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/audio_config.h"

namespace tidehall {

// An empty name does nothing.
class AudioMgr : public Singletion<AudioMgr> {
public:
    // OnlyOne restarts a clip that is playing; NoLimit lets it overlap itself.
    enum class PlayType { OnlyOne, NoLimit };
    enum class AudioType { back, effect };

    // As `back` it is PlayBack on layer 0.
    static void Play(std::string_view name, bool loop = false, PlayType type = PlayType::OnlyOne,
                     AudioType aType = AudioType::effect);
    static void PlayOverlapping(std::string_view name) { Play(name, false, PlayType::NoLimit); }
    static void PlayClick() { Play(AudioConfig::Click_button); }
    static void PlayClose() { Play(AudioConfig::Close_button); }
    // Music or effect.
    static void Stop(std::string_view name);

    // A track below the playing one waits on its layer, unless forced. Requests for the playing track are counted.
    static void PlayBack(std::string_view name, int layer = 0, bool force = false);
    // Takes back one request. After the last, the highest track that waits below starts afresh.
    static void StopBack(std::string_view name);
    static void StopLayer(int layer);
    // The name of the playing track; empty in silence.
    static const std::string& CurrBackMusic() { return Instance().m_curName; }

    // From 0 to 1; holds at once.
    static void SetVoice(AudioType aType, float volume);
    static float GetVoice(AudioType aType) { return Instance().m_volumes[static_cast<size_t>(aType)]; }

    // How many sources are playing the clip.
    static int PlayingCount(std::string_view name);
    // The clip's asset path.
    static std::string HandlePath(std::string_view name);

private:
    struct Clip {
        std::shared_ptr<AudioClip> data;
        AudioType lastType = AudioType::effect;
    };
    struct Voice {
        AudioSource source;
        AudioType type = AudioType::effect;
    };

    void Init() override;
    Clip* Load(std::string_view name);
    std::vector<Voice*> VoicesOf(std::string_view name) const;
    Voice& TakeVoice(const Clip& clip, PlayType type);
    void Start(std::string_view name, bool loop, PlayType type, AudioType aType);
    void Silence(std::string_view name);
    void SwitchTrack(int layer, std::string name);

    std::array<float, 2> m_volumes{1, 1};
    std::map<std::string, Clip, std::less<>> m_clips;
    std::vector<std::unique_ptr<Voice>> m_voices;

    std::map<int, std::string> m_tracks;
    int m_curLayer = -1;
    std::string m_curName;
    int m_requests = 0;
};

// A clip name as a template field: a template that names a missing clip does not load.
struct ClipName {
    std::string name;

    operator std::string_view() const { return name; }
};

bool ParseValue(std::string_view text, ClipName& value);

}  // namespace tidehall
