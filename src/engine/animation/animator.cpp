/*
 * Plays one clip at a time on the properties of the nodes below it. Every start and stop goes
 * through Begin, which resets the clock, puts back what the new clip does not animate and shows
 * the first pose. OnUpdate then moves the clock, wraps loops, writes the pose, raises the events
 * passed and goes on to the next clip. Poses and events run other code that may begin a clip
 * itself, so Pose and RaiseEvents compare m_run after such calls and give up if it has changed.
 */
#include "engine/animation/animator.h"

#include "base/log.h"
#include "engine/animation/animated_property.h"
#include "engine/animation/clip.h"
#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

constexpr std::string_view kNoClip = "none";
constexpr size_t kNoKey = SIZE_MAX;
// Lies below 0, so that an event at time 0 still counts as not yet raised.
constexpr float kBeforeStart = -1;

bool Animates(const Clip* clip, size_t channel) {
    return clip && std::ranges::count(clip->tracks, channel, &Track::channel) > 0;
}

}  // namespace

// The state of one entry in the clip set's channels. m_channels keeps the same order, so a track's
// channel index fits both.
struct Animator::Channel {
    AnimatedProperty property;
    Vec4 fadeFrom{0};
    size_t shownKey = kNoKey;
};

DEFINE_COMPONENT(Animator, Component, m_clip, m_play, m_speed)

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Play(std::string_view name) {
    // After hiding, m_current still names the old clip but m_chosen is false, so the same name
    // starts it again.
    if (!m_chosen || CurrentClip() != name) Play(name, 0);
}

void Animator::Play(std::string_view name, float normalizedTime) {
    if (const Clip* clip = Require(name)) Begin(clip, normalizedTime * clip->length, 0);
}

void Animator::CrossFade(std::string_view name, float seconds) {
    // A fade to the clip that is already playing is ignored, but one that has finished starts
    // again.
    if (const Clip* clip = Require(name); clip && (clip != m_current || m_finished)) Begin(clip, 0, seconds);
}

void Animator::Stop() {
    Begin(nullptr, 0, 0);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!m_clip) return;
    const auto clip = std::ranges::find(m_clip->clips, trigger, &Clip::trigger);
    if (clip != m_clip->clips.end()) Begin(&*clip, 0, clip->fade);
}

void Animator::SetInteger(std::string_view parameter, int value) {
    if (!m_clip) return;
    // Compared as one whole text: parameter "state" with value 2 looks for the condition
    // "state=2".
    const auto clip = std::ranges::find(m_clip->clips, fmt::format("{}={}", parameter, value), &Clip::condition);
    // Setting the same value again does not restart the clip, whereas a repeated trigger does.
    if (clip != m_clip->clips.end() && &*clip != m_current) Begin(&*clip, 0, clip->fade);
}

std::string_view Animator::CurrentClip() const {
    return m_current ? std::string_view(m_current->name) : std::string_view();
}

float Animator::NormalizedTime() const {
    // Half a second into the third lap of a clip of 2 seconds gives 2 + 0.25.
    return m_current ? static_cast<float>(m_laps) + m_time / m_current->length : 0;
}

bool Animator::HasClip(std::string_view name) const {
    return m_clip && m_clip->Find(name);
}

float Animator::ClipLength(std::string_view name) const {
    return HasClip(name) ? m_clip->Find(name)->length : 0;
}

std::vector<std::string> Animator::ClipNames() const {
    std::vector<std::string> names;
    if (m_clip) std::ranges::transform(m_clip->clips, std::back_inserter(names), &Clip::name);
    return names;
}

const Clip* Animator::Require(std::string_view name) const {
    if (HasClip(name)) return m_clip->Find(name);
    Log::Error("{} has no clip {}", GetNode().Path(), name);
    return nullptr;
}

void Animator::OnEnable() {
    if (m_chosen || !m_clip || m_play == kNoClip) return;
    Begin(m_play.empty() ? &m_clip->clips.front() : Require(m_play), 0, 0);
}

void Animator::OnDisable() {
    // Still active means that only the component was disabled. m_chosen then stays set, and the
    // clip goes on when it is enabled again.
    if (IsActive()) return;
    // With "none", OnEnable begins nothing that would replace the old pose, so it is undone here.
    // Stop sets m_chosen through Begin, so the flag must be cleared after it.
    if (m_play == kNoClip) Stop();
    m_chosen = false;
}

void Animator::Begin(const Clip* clip, float time, float fade) {
    // Bound once, before the first clip writes anything, so that the rest values are the untouched
    // ones.
    if (m_channels.empty() && m_clip) {
        for (const auto& [node, property] : m_clip->channels) m_channels.push_back({{GetNode(), node, property}});
    }
    const Clip* previous = std::exchange(m_current, clip);
    ++m_run;
    m_chosen = true;
    m_finished = false;
    m_laps = 0;
    m_time = time;
    // A start partway leaves out the events up to and including that time.
    m_eventsRaisedTo = time > 0 ? time : kBeforeStart;
    m_fade = m_fadeLeft = fade;
    for (size_t i = 0; i < m_channels.size(); ++i) {
        Channel& channel = m_channels[i];
        // Matches no key, so the next Pose writes the text even if the same key was shown before.
        channel.shownKey = kNoKey;
        if (fade > 0) channel.fadeFrom = channel.property.Read();
        // Nothing drives this property any more, so it returns to rest at once, without a fade.
        if (Animates(previous, i) && !Animates(clip, i)) channel.property.Rest();
    }
    if (m_current) Pose();
}

void Animator::Pose() {
    const unsigned run = m_run;
    for (const Track& track : m_current->tracks) {
        Channel& channel = m_channels[track.channel];
        if (channel.property.Blends()) {
            const Vec4 value = track.ValueAt(m_time);
            // The share of the old value falls from 1 to 0: with 0.1 of a fade of 0.4 seconds
            // left, a quarter of it remains.
            channel.property.Write(m_fadeLeft > 0 ? Lerp(value, channel.fadeFrom, m_fadeLeft / m_fade) : value);
        } else if (const size_t key = track.KeyAt(m_time); std::exchange(channel.shownKey, key) != key) {
            channel.property.Write(track.keys[key].text);
            // Showing or hiding a node runs other code.
            if (run != m_run) return;
        }
    }
}

bool Animator::RaiseEvents(float until) {
    const unsigned run = m_run;
    // Moved on before the calls, because an event that begins a clip sets its own value here, and
    // that one must stand.
    const float from = std::exchange(m_eventsRaisedTo, until);
    for (const Clip::Event& event : m_current->events) {
        // The start is excluded and the end included, so an event exactly at `until` is raised now
        // and not again next time.
        if (event.time <= from || event.time > until) continue;
        event.call.Invoke(GetNode());
        if (run != m_run || !IsActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::OnUpdate() {
    if (!m_current) return;
    const float step = Time::Delta() * m_speed;
    // Advanced before the test below, so that NormalizedTime goes on rising after the end.
    m_time += step;
    if (m_finished || step == 0) return;
    m_fadeLeft -= step;

    const Clip& clip = *m_current;
    if (clip.loop && m_time >= clip.length) {
        // The rest of this lap's events must come before the wrap, which starts the count afresh.
        // With a length of 2, a time of 2.5 then adds one lap and leaves 0.5.
        if (!RaiseEvents(clip.length)) return;
        m_laps += static_cast<int>(m_time / clip.length);
        m_time = std::fmod(m_time, clip.length);
        m_eventsRaisedTo = kBeforeStart;
    }
    // A finished clip is no longer posed, so a fade that outlasts the clip must run out first.
    m_finished = !clip.loop && m_time >= clip.length && m_fadeLeft <= 0;
    Pose();
    // If the pose or an event has begun another clip, that choice stands and `next` is not
    // followed.
    if (m_current != &clip || !RaiseEvents(m_time)) return;
    if (m_finished && !clip.next.empty()) {
        if (const Clip* next = Require(clip.next)) Begin(next, 0, next->fade);
    }
}

// Returns the first fault found, or an empty text. It looks up each name that the clips use: next
// clips, event receivers, properties and keys.
std::string Animator::TemplateFault() const {
    if (!m_clip) return "an Animator needs a clip";
    if (!m_play.empty() && m_play != kNoClip && !HasClip(m_play)) return "no clip " + m_play;
    for (const Clip& clip : m_clip->clips) {
        if (!clip.next.empty() && !HasClip(clip.next)) return "no clip " + clip.next;
        for (const Clip::Event& event : clip.events) {
            if (!event.call.Receiver(GetNode())) return "no component above lists the method " + event.call.method;
        }
        for (const Track& track : clip.tracks) {
            const auto& [node, name] = m_clip->channels[track.channel];
            // Bound in the same way as in Begin, so the check looks where playing will look.
            const AnimatedProperty property(GetNode(), node, name);
            if (!property.Exists()) return fmt::format("clip {} finds no {} on \"{}\"", clip.name, name, node);
            for (const Track::Key& key : track.keys) {
                if (!property.Accepts(key.text))
                    return fmt::format("clip {}: bad {} \"{}\"", clip.name, name, key.text);
            }
        }
    }
    return {};
}

}  // namespace tidehall
