// Plays clips as its node is created, shown or hidden, or when an animation event asks:
//   <Node script="AnimatorAudio"><info name="GameEffect/BossLaiXi" enable="true" needClose="true"/></Node>
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/audio/audio_mgr.h"

namespace tidehall {

struct Markup;

class AnimatorAudio : public Component {
    COMPONENT(AnimatorAudio)

public:
    struct AAInfo {
        ClipName name;
        AudioMgr::AudioType audioType = AudioMgr::AudioType::effect;
        AudioMgr::PlayType playType = AudioMgr::PlayType::OnlyOne;
        int backAudioLayer = 0;
        bool loop = false;
        // Play when the node is shown; play when it is created; stop when it is hidden.
        bool enable = false;
        bool awake = false;
        bool needClose = false;
    };

    // Both ignore a name that has no `info`.
    void PlayAudio(std::string name);
    void StopAudio(std::string name);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    const AAInfo* Find(std::string_view name) const;

    std::vector<AAInfo> m_info;
};

bool ReadMarkup(const Markup& markup, std::vector<AnimatorAudio::AAInfo>& infos);

}  // namespace tidehall
