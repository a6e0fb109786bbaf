// Changes the sea floor. Requests are queued and applied one a frame, never during a running move.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/values.h"
#include "fish/session/scene/horizontal_scene_bg_config.h"

namespace tidehall {

class FishSceneBg;

class FishSceneControl : public Component {
    COMPONENT(FishSceneControl)

public:
    // Replace at once, slide in from the right, or push the old one back.
    enum class SceneBgType { None, First, PingYi, TunTu };
    // The floors have the ids 1 to this.
    static constexpr int kBackgroundCount = 5;

    // The id 0 takes the floor away at once, and ends whatever was moving or waiting.
    void ChangeBg(int id, SceneBgType sbt);
    void ChangeBg(const std::string& kind, SceneBgType sbt);
    // A floor drawn with the whole seconds of game time as the seed.
    void ChangeToRandomBg(SceneBgType sbt);

    // 0 for none.
    int CurrId() const { return m_currId; }
    bool IsMoving() const { return m_move != SceneBgType::None; }

private:
    struct ASceneBg {
        SceneBgType Sbt;
        BackgroundData BgData;
    };

    void OnUpdate() override;

    void Apply(const ASceneBg& change);
    void RemoveAll();
    void FishTideMove();
    void SnakeKingMove();
    void FinishMove();

    Handle<Node> BgParent;
    Handle<FishSceneBg> m_sceneBg;
    Handle<FishSceneBg> m_newSceneBg;
    std::deque<ASceneBg> m_bgQueue;
    std::string m_currKind;
    int m_currId = 0;
    SceneBgType m_move = SceneBgType::None;
    // The wait before a slide, or the clock of a push-back.
    float m_moveTime = 0;
    float m_shaderTime = 0;
};

ENUM_NAMES(FishSceneControl::SceneBgType, "None", "First", "PingYi", "TunTu")

}  // namespace tidehall
