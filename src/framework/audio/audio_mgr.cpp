/*
 * Maps clip names to loaded clips and plays them on a pool of voices that effects and music share.
 * Both kinds end in Start, which loads the clip, takes a voice and sets it up. Music passes
 * through PlayBack, StopBack and SwitchTrack first, which keep the table of tracks by layer and
 * the current layer, name and request count in step. Stop has to find out which kind a name is,
 * since music must also leave that table.
 */
#include "framework/audio/audio_mgr.h"

#include <algorithm>

#include "base/log.h"
#include "engine/assets/assets.h"
#include "framework/core/x_debug.h"

namespace tidehall {

void AudioMgr::Init() {
    // Only the data is dropped, so the next Load reads the clip anew while `lastType` survives for
    // Stop.
    Assets::Instance().OnReload.Add(this, [this] {
        for (auto& [name, clip] : m_clips) clip.data = nullptr;
    });
}

std::string AudioMgr::HandlePath(std::string_view name) {
    // A dot anywhere in the name counts as an extension, even one in a folder name.
    const bool hasExtension = name.find('.') != std::string_view::npos;
    return fmt::format("Assets/HotRes/Music/{}{}", name, hasExtension ? "" : ".mp3");
}

void AudioMgr::Play(std::string_view name, bool loop, PlayType type, AudioType aType) {
    if (aType == AudioType::back) return PlayBack(name);
    Instance().Start(name, loop, type, aType);
}

void AudioMgr::Stop(std::string_view name) {
    AudioMgr& self = Instance();
    const auto clip = self.m_clips.find(name);
    const bool wasMusic = clip != self.m_clips.end() && clip->second.lastType == AudioType::back;
    // A waiting track may never have been started, so `lastType` alone would not show that it is
    // music.
    const bool waits = std::ranges::any_of(self.m_tracks, [&](const auto& track) { return track.second == name; });
    if (wasMusic || waits) return StopBack(name);
    self.Silence(name);
}

void AudioMgr::PlayBack(std::string_view name, int layer, bool force) {
    AudioMgr& self = Instance();
    // This must come before the comparison: in silence m_curName is empty too, and an empty name
    // would count as a request.
    if (name.empty()) return;
    if (name == self.m_curName) {
        ++self.m_requests;
        return;
    }
    self.m_tracks[layer] = name;
    // An equal layer also takes over. With A on layer 0, PlayBack(B, 2) switches to B and leaves A
    // in m_tracks, where StopBack(B) finds it again.
    if (force || layer >= self.m_curLayer) self.SwitchTrack(layer, std::string(name));
}

void AudioMgr::StopBack(std::string_view name) {
    AudioMgr& self = Instance();
    if (name.empty()) return;
    const bool isPlaying = name == self.m_curName;
    auto& tracks = self.m_tracks;
    const auto entry = std::ranges::find_if(tracks, [&](const auto& track) { return track.second == name; });
    if (entry != tracks.end()) tracks.erase(entry);
    // A track asked for twice has a count of 2, so the first StopBack leaves it playing and the
    // second moves on.
    if (!isPlaying || --self.m_requests > 0) return;

    // The entry just before this one is the highest below the current layer. With tracks left on
    // layers 0 and 1 after layer 2 ends, that is layer 1. If there is none, layer -1 lets a track
    // on layer 0 or above start.
    const auto above = tracks.lower_bound(self.m_curLayer);
    if (above == tracks.begin()) return self.SwitchTrack(-1, "");
    self.SwitchTrack(std::prev(above)->first, std::prev(above)->second);
}

void AudioMgr::StopLayer(int layer) {
    const auto& tracks = Instance().m_tracks;
    // Passes a copy, because StopBack erases the entry that holds this text.
    if (const auto track = tracks.find(layer); track != tracks.end()) StopBack(std::string(track->second));
}

void AudioMgr::SwitchTrack(int layer, std::string name) {
    // Must run before m_curName is replaced, or the old track would play on under the new one.
    Silence(m_curName);
    m_curLayer = layer;
    m_curName = std::move(name);
    m_requests = 1;
    Start(m_curName, true, PlayType::OnlyOne, AudioType::back);
}

void AudioMgr::SetVoice(AudioType aType, float volume) {
    AudioMgr& self = Instance();
    self.m_volumes[static_cast<size_t>(aType)] = volume;
    for (const auto& voice : self.m_voices) {
        if (voice->type == aType) voice->source.SetVolume(volume);
    }
}

int AudioMgr::PlayingCount(std::string_view name) {
    const auto isPlaying = [](const Voice* voice) { return voice->source.IsPlaying(); };
    return static_cast<int>(std::ranges::count_if(Instance().VoicesOf(name), isPlaying));
}

AudioMgr::Clip* AudioMgr::Load(std::string_view name) {
    auto entry = m_clips.find(name);
    if (entry == m_clips.end()) entry = m_clips.emplace(name, Clip()).first;
    Clip& clip = entry->second;
    // A failed load leaves the entry without data, so the next call tries again. The returned
    // pointer stays good as the map grows, since std::map does not move its entries.
    if (!clip.data) clip.data = AudioClip::Load(HandlePath(name));
    if (!clip.data) XDebug::LogError("no audio:{}", HandlePath(name));
    return clip.data ? &clip : nullptr;
}

// By path, since a voice may still hold the clip from before a download.
std::vector<AudioMgr::Voice*> AudioMgr::VoicesOf(std::string_view name) const {
    const std::string path = HandlePath(name);
    std::vector<Voice*> voices;
    for (const auto& voice : m_voices) {
        if (voice->source.Clip()->Path() == path) voices.push_back(voice.get());
    }
    return voices;
}

AudioMgr::Voice& AudioMgr::TakeVoice(const Clip& clip, PlayType type) {
    Voice* idle = nullptr;
    for (const auto& voice : m_voices) {
        // Looks through all voices even after an idle one is found, because a later one may
        // already hold this clip.
        if (type == PlayType::OnlyOne && voice->source.Clip()->Path() == clip.data->Path()) return *voice;
        if (!idle && !voice->source.IsPlaying()) idle = voice.get();
    }
    // A new voice has no clip yet. Start sets one at once, which VoicesOf and the loop above rely
    // on when they read its path.
    return idle ? *idle : *m_voices.emplace_back(std::make_unique<Voice>());
}

void AudioMgr::Start(std::string_view name, bool loop, PlayType type, AudioType aType) {
    Clip* clip = name.empty() ? nullptr : Load(name);
    if (!clip) return;
    clip->lastType = aType;
    Voice& voice = TakeVoice(*clip, type);
    voice.type = aType;
    voice.source.SetClip(clip->data);
    voice.source.SetLoop(loop);
    voice.source.SetVolume(GetVoice(aType));
    voice.source.Play();
}

void AudioMgr::Silence(std::string_view name) {
    for (Voice* voice : VoicesOf(name)) voice->source.Stop();
}

bool ParseValue(std::string_view text, ClipName& value) {
    value.name = text;
    // An empty name is accepted, so a template may leave the clip out.
    return text.empty() || Assets::Instance().Exists(AudioMgr::HandlePath(text));
}

}  // namespace tidehall
