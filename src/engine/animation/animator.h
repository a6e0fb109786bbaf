// Plays the named clips that its template holds (see clip.h), one at a time.
// Attributes: `play`, the clip to begin with (the first by default, "none" for none), and `speed`.
// Hiding the node forgets the clip, so that showing it begins afresh; a Play while hidden holds for the next showing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tidehall {

struct Clip;
struct ClipSet;

class Animator : public Component {
    COMPONENT(Animator)

public:
    Animator();
    ~Animator() override;

    // Goes on undisturbed if that clip is already the current one. A clip that does not exist is logged.
    void Play(std::string_view name);
    // From that fraction of the clip, even if it is the current one.
    void Play(std::string_view name, float normalizedTime);
    void CrossFade(std::string_view name, float seconds);
    // No clip, and everything back at rest.
    void Stop();

    // These start the clip that names them in `on` or `when`, if there is one.
    void SetTrigger(std::string_view trigger);
    void SetInteger(std::string_view parameter, int value);

    // Empty when there is none. A clip that has ended stays the current one, at its last pose.
    std::string_view CurrentClip() const;
    // 1 at the clip's end; goes on rising in a loop and after the end.
    float NormalizedTime() const;

    bool HasClip(std::string_view name) const;
    // 0 for a clip that does not exist.
    float ClipLength(std::string_view name) const;
    std::vector<std::string> ClipNames() const;

    std::string TemplateFault() const override;

private:
    struct Channel;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    const Clip* Require(std::string_view name) const;
    void Begin(const Clip* clip, float time, float fade);
    void Pose();
    // False when an event has changed or stopped the clip.
    bool RaiseEvents(float until);

    std::shared_ptr<ClipSet> m_clip;
    std::string m_play;
    float m_speed = 1;

    std::vector<Channel> m_channels;
    const Clip* m_current = nullptr;
    // Changes whenever a clip begins.
    unsigned m_run = 0;
    bool m_chosen = false;
    bool m_finished = false;
    int m_laps = 0;
    float m_time = 0;
    float m_eventsRaisedTo = 0;
    float m_fade = 0;
    float m_fadeLeft = 0;
};

}  // namespace tidehall
