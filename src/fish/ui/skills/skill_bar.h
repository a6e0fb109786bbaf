// The six skill buttons, and what a press does: use a prop, buy one, or explain why neither can be done now.
#pragma once

#include <array>
#include <vector>

#include "fish/session/views/fish_hud.h"

namespace tidehall {

class SkillItem;

class SkillBar : public Component {
    COMPONENT(SkillBar)

public:
    // Shows the own player's props for as long as `seat` lives.
    void Follow(FishPlayer& me, Owner& seat);
    // A prop that was bought from its button is used at once.
    void OnBuyProp(FishPropType prop);
    void StopRepeating(FishPropType prop);
    SkillRepeat RepeatOf(FishPropType prop) const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    // Null for a prop that has no button.
    SkillItem* ButtonOf(FishPropType prop) const;
    void OnSkill(FishPropType prop);
    void OnSkillCDOver(const std::string& key);

    void OnLockSkill(FishPlayer& me);
    void OnCallSkill(FishPlayer& me);
    void OnIceSkill(FishPlayer& me);
    void OnFireSkill(FishPlayer& me);
    void OnYuLeiSkill(FishPlayer& me);
    void OnAutoSkill();

    void UseOrBuy(FishPlayer& me, FishPropType prop, const char* hintKey);
    void Buy(FishPropType prop);

    // By FishPropType.
    std::vector<Handle<SkillItem>> m_props;
    Handle<SkillItem> m_autoSkill;

    std::array<bool, kFishPropCount> m_useWhenBought{};
};

}  // namespace tidehall
