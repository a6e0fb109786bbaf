/*
 * Turns button presses into requests to the room. OnSkill picks the handler for a prop, and the
 * handlers for timed props end in UseOrBuy when nothing stands in the way. A purchase made there
 * leaves a mark in m_useWhenBought, which OnBuyProp takes and answers with a use. Repeating has no
 * timer of its own: the end of a cooldown calls OnSkill again while the button's auto use is on.
 */
#include "fish/ui/skills/skill_bar.h"

#include "base/checked.h"
#include "engine/scene/component_type.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/world/fish_game.h"
#include "fish/ui/skills/skill_item.h"
#include "fish/ui/skills/ui_buy_hint.h"
#include "fish/ui/skills/ui_yu_lei_use.h"
#include "framework/time/cd_mgr.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

using enum FishPropType;

namespace {

// OnUpdate and OnSkillCDOver use the buttons of these props without a null check, so m_props must
// hold one for each.
constexpr FishPropType kTimedProps[] = {PropCall, PropLock, PropForzen, PropCrazy};

FishGameMgr& Room() {
    return *FishGameMgr::Instance();
}

bool IsSeaTaken() {
    const FishGame* world = Room().CurGame();
    return world && (world->IsFishTideSpecial() || world->IsSheKing() || world->IsGoldLong());
}

// True when the relief panel has taken over.
bool ExplainNoMoney(const char* text, const char* key) {
    if (Room().Hud()->ShowRelief()) return true;
    WindowMgr::ShowMessageBox(text, {.key = key});
    return false;
}

}  // namespace

DEFINE_COMPONENT(SkillBar, Component, m_props, m_autoSkill)

void SkillBar::OnCreate() {
    for (size_t i = 0; i < m_props.size(); ++i) {
        // The index is taken as the prop, so the order of m_props has to match the values of
        // FishPropType.
        m_props[i]->OnClick = {this, [this, i] { OnSkill(static_cast<FishPropType>(i)); }};
    }
    if (!UserData::Instance().isAudit) m_autoSkill->OnClick = {this, &SkillBar::OnAutoSkill};
    CDMgr::Instance().OnCDOver.Add(this, &SkillBar::OnSkillCDOver);
}

SkillItem* SkillBar::ButtonOf(FishPropType prop) const {
    const Handle<SkillItem>* button = At(m_props, static_cast<int>(prop));
    return button ? button->Get() : nullptr;
}

void SkillBar::Follow(FishPlayer& me, Owner& seat) {
    for (size_t i = 0; i < m_props.size(); ++i) {
        m_props[i]->SetCost(Room().Config().GetPropCost(static_cast<FishPropType>(i)));
        m_props[i]->SetNum(me.GetPropValue(static_cast<FishPropType>(i)));
    }
    // The counts are set above because this event only tells of later changes.
    me.OnPropChange.Add(&seat, [this](FishPropType prop, int count) {
        if (SkillItem* button = ButtonOf(prop)) button->SetNum(count);
    });
    m_autoSkill->ActiveSkill(me.AutoFire());
    me.OnAutoFireChange.Add(&seat, [this](bool on) { m_autoSkill->ActiveSkill(on); });
}

void SkillBar::OnUpdate() {
    const FishPlayer* me = Room().My();
    if (!me) return;
    for (const FishPropType prop : kTimedProps) ButtonOf(prop)->SetMaskValue(me->SkillPercent(prop));
}

void SkillBar::StopRepeating(FishPropType prop) {
    ButtonOf(prop)->SetAutoUse(false);
}

// A prop without a button yields a default SkillRepeat.
SkillRepeat SkillBar::RepeatOf(FishPropType prop) const {
    const SkillItem* button = ButtonOf(prop);
    return button ? SkillRepeat{button->AutoUse(), button->isAuto} : SkillRepeat{};
}

void SkillBar::OnSkillCDOver(const std::string& key) {
    FishPlayer* me = Room().My();
    for (const FishPropType prop : kTimedProps) {
        if (!me || key != me->SkillKey(prop)) continue;
        SkillItem& button = *ButtonOf(prop);
        // The old lock has to be over before a repeat below asks for the next one.
        if (prop == PropLock) me->OverLock();
        // Set before OnSkill, so that RepeatOf already reports the coming use as a repeat. Only
        // lock and crazy are ever marked so.
        button.isAuto = button.AutoUse() && (prop == PropLock || prop == PropCrazy);
        if (button.AutoUse()) OnSkill(prop);
        // A button keeps its explanation until its skill has cooled down.
        button.SetTooltip({});
    }
}

void SkillBar::OnSkill(FishPropType prop) {
    FishPlayer* me = Room().My();
    if (!me) return;
    // A sealed player can still use torpedoes. Any other press or repeat is dropped and ends the
    // repeating, except that crazy keeps its auto use.
    if (me->SealState() && prop != PropTorpedo) {
        if (prop != PropCrazy) StopRepeating(prop);
        return;
    }
    switch (prop) {
        case PropForzen: return OnIceSkill(*me);
        case PropLock: return OnLockSkill(*me);
        case PropCall: return OnCallSkill(*me);
        case PropCrazy: return OnFireSkill(*me);
        default: return OnYuLeiSkill(*me);
    }
}

void SkillBar::OnLockSkill(FishPlayer& me) {
    // The cooldown is tested before the money, so a running lock is explained even to a player who
    // can't afford a shot. Without money the repeating ends only if the message box was shown; it
    // stays on when the relief panel took over.
    if (me.InSkillCD(PropLock)) {
        ButtonOf(PropLock)->SetTooltip("锁定：锁定道具可以通过点击屏幕主动锁定鱼进行攻击，其炮弹不会打中其他鱼");
    } else if (me.CanFireMoney()) {
        UseOrBuy(me, PropLock, "SkillLock");
    } else if (!ExplainNoMoney("金币不足,无法发炮!", "tishiqianbugoule")) {
        StopRepeating(PropLock);
    }
}

void SkillBar::OnCallSkill(FishPlayer& me) {
    if (!me.InSkillCD(PropCall) && !IsSeaTaken()) return UseOrBuy(me, PropCall, "CallSkill");
    ButtonOf(PropCall)->SetTooltip(
        "召唤：召唤道具可以再屏幕中间召唤一条奖励鱼，该道具在鱼阵、金龙、蛇王期间不可以使用");
    // During a cooldown the repeating stays on, as the cooldown's end will try again. When the sea
    // is taken no cooldown is running, so nothing would trigger the next try.
    if (!me.InSkillCD(PropCall)) StopRepeating(PropCall);
}

void SkillBar::OnIceSkill(FishPlayer& me) {
    if (!me.InSkillCD(PropForzen) && !IsSeaTaken()) return UseOrBuy(me, PropForzen, "IceSkill");
    ButtonOf(PropForzen)
        ->SetTooltip("冰冻：冰冻道具可以冻住全屏的鱼，使其无法移动，该道具在鱼阵、金龙、蛇王期间不可以使用");
}

void SkillBar::OnFireSkill(FishPlayer& me) {
    // Unlike for the lock, repeating ends here whether or not the relief panel takes over.
    if (!me.CanFireMoney()) {
        StopRepeating(PropCrazy);
        ExplainNoMoney("钱不够了发炮!", "dasasdasdasasda");
    } else if (me.InSkillCD(PropCrazy)) {
        ButtonOf(PropCrazy)->SetTooltip("狂暴：使用狂暴道具后打中鱼的奖励翻倍，该技能当前正在冷却中。");
    } else {
        UseOrBuy(me, PropCrazy, "FireSkill");
    }
}

void SkillBar::OnYuLeiSkill(FishPlayer& me) {
    const int owned = me.GetPropValue(PropTorpedo);
    const auto dialog = owned > 0 ? WindowMgr::CreateUIByName<UIYuLeiUse>("UIYuLeiUse") : nullptr;
    if (!dialog) return;
    // The count is requested as a uint16_t below, so the choice is capped to that range: of 70000
    // owned, 65535 are offered.
    dialog->SetData(0, Saturate<uint16_t>(owned));
    dialog->OnUseYuLei = {this, [](int count) { Room().QuestUseProp(PropTorpedo, Saturate<uint16_t>(count)); }};
}

void SkillBar::OnAutoSkill() {
    FishPlayer* me = Room().My();
    if (!me) return;
    if (!me->CanFireMoney()) {
        ExplainNoMoney("钱不够了发炮!", "asdasdas");
    } else if (me->MCTime() <= 0) {
        WindowMgr::CreateUIByName(UIResoucePath::UIMonthCard);
    } else {
        // The button's glow isn't touched here; it follows OnAutoFireChange, to which Follow
        // subscribes.
        me->SetAutoFire(!me->AutoFire());
    }
}

// An owned prop is used straight away. Otherwise, at a cost of 50, a player with 30 diamonds is
// sent to the shop, and one with 80 gets the question, or buys directly if it was switched off
// under hintKey.
void SkillBar::UseOrBuy(FishPlayer& me, FishPropType prop, const char* hintKey) {
    if (me.GetPropValue(prop) > 0) return Room().QuestUseProp(prop, 1);
    // Stopped before any purchase, so that the end of a cooldown can't go on spending diamonds by
    // itself.
    StopRepeating(prop);
    const int cost = Room().Config().GetPropCost(prop);
    if (me.Diamond() < cost) {
        WindowMgr::CreateUIByName(UIResoucePath::UILShop);
    } else if (UIBuyHint::IsOn(hintKey)) {
        Buy(prop);
    } else {
        UIBuyHint::Open(hintKey, cost, {this, [this, prop] { Buy(prop); }});
    }
}

void SkillBar::Buy(FishPropType prop) {
    // Checked again because the question may have been open for a while, during which the player
    // may have gone or the cooldown begun.
    if (!Room().My() || Room().My()->InSkillCD(prop)) return;
    m_useWhenBought.at(static_cast<size_t>(prop)) = true;
    Room().QuestBuyProp(prop, 1);
}

void SkillBar::OnBuyProp(FishPropType prop) {
    bool* useNow = At(m_useWhenBought, static_cast<int>(prop));
    // The exchange clears the mark, so it leads to one use only. A purchase that didn't come from
    // a button finds no mark and is just kept.
    if (useNow && std::exchange(*useNow, false)) Room().QuestUseProp(prop, 1);
}

}  // namespace tidehall
