/*
 * Builds a clip set from markup and tells what a track shows at a given time. Each call of
 * ReadMarkup adds one clip to the set, and ReadTrack enters each new pair of node and property
 * among the set's channels. The clips share these channels, so a track holds only an index. KeyAt
 * and ValueAt rely on what ReadTrack demands: at least one key, in order of time.
 */
#include "engine/animation/clip.h"

#include "engine/scene/markup.h"

namespace tidehall {
namespace {

Vec4 ReadKeyValue(std::string_view text, std::string_view property) {
    if (Color color; ParseValue(text, color)) return {color.r, color.g, color.b, color.a};
    std::vector<float> numbers;
    // Other texts have no numeric value. Pose writes the key's text for those properties.
    if (!ParseValue(text, numbers) || numbers.empty()) return Vec4(0);
    // A single number turns about z for a rotation and otherwise fills all four parts, so one
    // number scales evenly.
    if (numbers.size() == 1) return property == "rot" ? Vec4(0, 0, numbers[0], 0) : Vec4(numbers[0]);
    // Missing parts become neutral: the scale 2, 3 turns into 2, 3, 1, 1, while other properties
    // get zeros.
    numbers.resize(4, property == "scale" ? 1 : 0);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Track ReadTrack(const Markup& element, ClipSet& set) {
    ExpectAttributes(element, {"node", "property", "keys", "ease"});
    const ClipSet::Channel channel{element.Get("node"), element.Get("property")};
    // For a new pair the search stops at the end, which is the very index that push_back then
    // fills.
    Track track{.channel = static_cast<size_t>(std::ranges::find(set.channels, channel) - set.channels.begin())};
    if (track.channel == set.channels.size()) set.channels.push_back(channel);

    // Kept in a variable because the pieces from Split point into it.
    const std::string keys = element.Get("keys");
    for (const std::string_view written : Split(keys, ';')) {
        if (Trim(written).empty()) continue;
        // The track's ease holds for each key that does not name its own.
        Track::Key key{.ease = ReadAttribute(element, "ease", Ease::InOutSine)};
        const size_t colon = written.find(':');
        // A key is a time, a colon and a value, as in "0.5:10". Equal times are allowed and make a
        // jump, since KeyAt moves on to the last of them.
        if (colon == std::string_view::npos || !ParseValue(written.substr(0, colon), key.time) ||
            (!track.keys.empty() && key.time < track.keys.back().time)) {
            RejectMarkup(element, "bad key " + std::string(written));
        }
        std::string_view text = Trim(written.substr(colon + 1));
        const size_t space = text.rfind(' ');
        // The last word is taken off only if it reads as an ease; otherwise it belongs to the
        // value.
        if (space != std::string_view::npos && ParseValue(text.substr(space + 1), key.ease))
            text = text.substr(0, space);
        key.text = text;
        key.value = ReadKeyValue(text, channel.property);
        track.keys.push_back(std::move(key));
    }
    if (track.keys.empty()) RejectMarkup(element, "no keys");
    return track;
}

}  // namespace

// Gives the last key at or before the time, or the first key if the time lies before them all.
size_t Track::KeyAt(float time) const {
    size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time) ++index;
    return index;
}

Vec4 Track::ValueAt(float time) const {
    const size_t index = KeyAt(time);
    const Key& from = keys[index];
    if (index + 1 == keys.size() || time <= from.time) return from.value;
    const Key& to = keys[index + 1];
    // KeyAt has passed all keys up to this time, so `to` is later than `from` and the divisor is
    // above zero. Between keys at 1 and 3, time 1.5 gives 0.25, shaped by the ease of the key
    // ahead.
    return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
}

// The pointer leads into the set's own list, so the set must outlive its use.
const Clip* ClipSet::Find(std::string_view name) const {
    const auto at = std::ranges::find(clips, name, &Clip::name);
    return at == clips.end() ? nullptr : &*at;
}

bool ReadMarkup(const Markup& element, std::shared_ptr<ClipSet>& set) {
    ExpectAttributes(element, {"name", "length", "loop", "next", "on", "when", "fade"});
    // The first clip makes the set, and later elements add to the same one.
    if (!set) set = std::make_shared<ClipSet>();
    Clip clip{.name = element.Get("name"),
              .next = element.Get("next"),
              .trigger = element.Get("on"),
              .condition = element.Get("when"),
              .fade = ReadAttribute(element, "fade", 0.f),
              .loop = ReadAttribute(element, "loop", false)};
    for (const Markup& child : element.children) {
        if (child.tag == "track") {
            clip.tracks.push_back(ReadTrack(child, *set));
            // Keys are in order of time, so the last one tells how long the track needs.
            clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
        } else if (child.tag == "event") {
            ExpectAttributes(child, {"time", "call"});
            clip.events.push_back({ReadAttribute(child, "time", 0.f), ReadAttribute(child, "call", Action())});
            clip.length = std::max(clip.length, clip.events.back().time);
        } else {
            RejectMarkup(child, "a clip holds tracks and events");
        }
    }
    constexpr float kShortestClip = 0.01f;
    // A written length replaces the one derived from keys and events, even if it is shorter. The
    // lower bound keeps it above zero, because the Animator divides by it.
    clip.length = std::max(ReadAttribute(element, "length", clip.length), kShortestClip);
    set->clips.push_back(std::move(clip));
    return true;
}

}  // namespace tidehall
