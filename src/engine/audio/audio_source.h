// One voice that plays one clip at a time. Its state follows Clock, so it is the same with a device and without.
#pragma once

#include <memory>

#include "base/owner.h"
#include "engine/audio/audio_clip.h"

namespace tidehall {

class AudioSource : public Owner {
public:
    ~AudioSource() { Stop(); }

    // Stops what was playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return m_clip; }
    // Holds from the next Play.
    void SetLoop(bool loop) { m_loop = loop; }
    bool Loop() const { return m_loop; }
    // From 0 to 1; holds at once.
    void SetVolume(float volume);
    float Volume() const { return m_volume; }

    // From the beginning, also when it is playing.
    void Play();
    void Stop();
    void Pause();
    void Resume();

    // False while paused.
    bool IsPlaying() const;
    // Seconds into the clip.
    double Position() const;

private:
    enum class State { Stopped, Playing, Paused };

    double Elapsed() const;

    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    bool m_startedLooping = false;
    float m_volume = 1;
    State m_state = State::Stopped;
    double m_startTime = 0;
    double m_pauseTime = 0;
};

}  // namespace tidehall
