/*
 * Turns a list of template entries into calls on AudioMgr. ReadMarkup appends one entry for each
 * markup element; the component then walks the list when its node is created, enabled or disabled,
 * and plays or stops the entries flagged for that moment. PlayAudio and StopAudio reach single
 * entries by clip name through Find.
 */
#include "framework/audio/animator_audio.h"

#include "engine/scene/component_type.h"

namespace tidehall {

ENUM_NAMES(AudioMgr::AudioType, "back", "effect")
ENUM_NAMES(AudioMgr::PlayType, "OnlyOne", "NoLimit")

namespace {

bool ReadAttribute(const Markup::Attribute& attribute, AnimatorAudio::AAInfo& info) {
    const auto read = [&](std::string_view name, auto& field) {
        return attribute.name == name && ParseValue(attribute.value, field);
    };
    // The chain stops at the first field that takes the attribute. An unknown name, or a value
    // that does not parse, falls through to false and makes ReadMarkup fail.
    return read("name", info.name) || read("audioType", info.audioType) || read("playType", info.playType) ||
           read("backAudioLayer", info.backAudioLayer) || read("loop", info.loop) || read("enable", info.enable) ||
           read("awake", info.awake) || read("needClose", info.needClose);
}

void Play(const AnimatorAudio::AAInfo& info) {
    // Music uses only the name and layer; `loop` and `playType` have no effect on it.
    if (info.audioType == AudioMgr::AudioType::back) return AudioMgr::PlayBack(info.name, info.backAudioLayer);
    AudioMgr::Play(info.name, info.loop, info.playType);
}

}  // namespace

DEFINE_COMPONENT(AnimatorAudio, Component, m_info, PlayAudio, StopAudio)

bool ReadMarkup(const Markup& markup, std::vector<AnimatorAudio::AAInfo>& infos) {
    AnimatorAudio::AAInfo& info = infos.emplace_back();
    return std::ranges::all_of(markup.attributes,
                               [&](const auto& attribute) { return ReadAttribute(attribute, info); });
}

void AnimatorAudio::OnCreate() {
    for (const AAInfo& info : m_info) {
        if (info.awake) Play(info);
    }
}

void AnimatorAudio::OnEnable() {
    for (const AAInfo& info : m_info) {
        if (info.enable) Play(info);
    }
}

void AnimatorAudio::OnDisable() {
    for (const AAInfo& info : m_info) {
        if (info.needClose) AudioMgr::Stop(info.name);
    }
}

void AnimatorAudio::PlayAudio(std::string name) {
    if (const AAInfo* info = Find(name)) Play(*info);
}

void AnimatorAudio::StopAudio(std::string name) {
    if (Find(name)) AudioMgr::Stop(name);
}

const AnimatorAudio::AAInfo* AnimatorAudio::Find(std::string_view name) const {
    // With two entries of the same name, the first one decides how PlayAudio plays it.
    const auto found = std::ranges::find_if(m_info, [&](const AAInfo& info) { return info.name.name == name; });
    return found == m_info.end() ? nullptr : &*found;
}

}  // namespace tidehall
