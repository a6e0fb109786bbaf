/*
 * Ties each slider to one audio type and one settings key, through the same binding for both.
 */
#include "app/settings/volume_controls.h"

#include "app/boot/stored_keys.h"
#include "engine/platform/settings.h"
#include "engine/scene/component_type.h"
#include "engine/ui/slider.h"
#include "framework/audio/audio_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(VolumeControls, Component, m_music, m_effects)

void VolumeControls::OnCreate() {
    const auto bind = [this](Slider& slider, std::string_view key, AudioMgr::AudioType type) {
        // The volume in force is the fallback when the key has no stored value.
        slider.SetValueSilently(Settings::Instance().GetFloat(key, AudioMgr::GetVoice(type)));
        // Key and type are captured by value, because the handler runs long after bind has
        // returned.
        slider.onValueChanged.Add(this, [key, type](float volume) {
            AudioMgr::SetVoice(type, volume);
            Settings::Instance().SetFloat(key, volume);
        });
    };
    bind(*m_music, StoredKey::kMusicVolume, AudioMgr::AudioType::back);
    bind(*m_effects, StoredKey::kEffectVolume, AudioMgr::AudioType::effect);
}

}  // namespace tidehall
