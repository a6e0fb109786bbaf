// Keyframed clips as templates write them, shared by every copy of an Animator.
//
//   <clip name="pulse" length="0.8" loop="true">
//     <track node="glow" property="scale" keys="0: 1; 0.4: 1.2 out-back; 0.8: 1"/>
//     <event time="0.4" call="OnPeak"/>
//   </clip>
//
// clip:  `length` defaults to the last key's time. `next` follows when it ends. The trigger `on`, or `when="state=3"`,
//        starts it from any clip; `fade` is the cross-fade in seconds for those three.
// track: `node` is searched below the animator; by default its own node. A key may end with the ease that leads to it;
//        the track's `ease` is the default (in-out-sine). `property` is pos, x, y, shift (from the resting position),
//        scale, rot, size, active, alpha, or a component's member ("fill", "Image.color", "sprite").
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/scene/action.h"

namespace tidehall {

struct Markup;

struct Track {
    struct Key {
        float time = 0;
        Ease ease = Ease::InOutSine;
        // Numbers blend; anything else, such as a picture, is kept as text and changes in steps.
        Vec4 value{0};
        std::string text;
    };

    // The last key at or before the time, or the first key.
    size_t KeyAt(float time) const;
    Vec4 ValueAt(float time) const;

    size_t channel = 0;
    std::vector<Key> keys;
};

struct Clip {
    struct Event {
        float time = 0;
        Action call;
    };

    std::string name, next, trigger, condition;
    float length = 0;
    float fade = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

struct ClipSet {
    // One property of one node, whichever clips animate it.
    struct Channel {
        std::string node, property;
        bool operator==(const Channel&) const = default;
    };

    const Clip* Find(std::string_view name) const;

    std::vector<Clip> clips;
    std::vector<Channel> channels;
};

bool ReadMarkup(const Markup& element, std::shared_ptr<ClipSet>& set);

}  // namespace tidehall
