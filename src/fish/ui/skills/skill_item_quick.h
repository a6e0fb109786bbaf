// The rapid-fire bar: shots charge it while the own seat is crazy, and a full bar buys a spell of rapid fire.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tidehall {

class SkillItem;
class Slider;
class Text;
class UI_Fade;

class SkillItem_Quick : public Component {
    COMPONENT(SkillItem_Quick)

public:
    // The own seat's crazy state has begun or ended.
    void OnCrazy(bool isOn);
    // For each own shot.
    void Charge();
    // Rapid fire runs for so long; 0 ends it.
    void SetCD(float remain);
    void Skill_End(float fadeTime);
    // Beside the seat that is shown at that position.
    void SetPosition(int position);

private:
    enum class State { Inactive, Charging, Full, Firing };

    void OnCreate() override;
    void OnUpdate() override;

    void OnQuickSkill();
    void Skill_Start();
    void SetState(State state);
    void ShowCharge(bool on);
    void HideCharge();

    Handle<SkillItem> m_quick_skill;
    Handle<Slider> m_quick_slider;
    Handle<UI_Fade> m_fade;
    Handle<Node> m_effect_progress, m_effect_skill, m_effect_canUse;
    Handle<Text> m_txt_CD;
    std::vector<Handle<Node>> m_position;

    State m_state = State::Inactive;
    float m_progressMax = 100;
    float m_progressCur = 0;
    float m_cdTime = 0;
    double m_cdEnd = 0;
    Task m_closeProgress;
};

}  // namespace tidehall
