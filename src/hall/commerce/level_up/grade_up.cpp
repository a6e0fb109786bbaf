/*
 * Plays the effect for a new VIP or character level. Show picks the effect and turns the message
 * into a level and a list of goods; Play loads the template and, once it is there, clones it onto
 * a UI layer, fills the clone and starts the sound. Each clone runs its own clock and destroys its
 * node when the time is up or the player clicks.
 */
#include "hall/commerce/level_up/grade_up.h"

#include "engine/scene/component_type.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/resource_mgr.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/award/goods_item.h"
#include "hall/commerce/award/goods_list.h"
#include "net/protocol/records/fish_events.h"
#include "net/protocol/records/fish_play.h"
#include "net/protocol/records/vip.h"

namespace tidehall {
namespace {

constexpr int kIconsAtFullSize = 6;

struct Effect {
    const char* path;
    UIType layer;
    const char* sound;
};

constexpr Effect kVipEffect{"Games/Fish3D/Effect/vipshengji", UIType::LoadingUI, AudioConfig::VipShengJi};
constexpr Effect kCharacterEffect{"Games/Fish3D/Effect/renwushengji", UIType::WindowUI, AudioConfig::RenLevelUp};

void Play(const Effect& effect, int grade, std::vector<GoodsData> rewards) {
    const Handle<Node> layer = WindowMgr::GetUIParent(effect.layer);
    // Without the layer there is nowhere to put the effect, so nothing is loaded.
    if (!layer) return;
    // Everything is captured by value, the effect behind the reference included, since the loading
    // ends on a later frame, when the arguments of Play are gone.
    const auto place = [=](const Handle<Node>& original) {
        if (!original) return;
        // A clone is filled and the template stays as it was, so that several effects can show at
        // once, each with its own level and goods.
        original->Clone(*layer).GetComponent<UIGradeUp>()->SetData(grade, rewards);
        AudioMgr::Play(effect.sound);
    };
    ResourceMgr::LoadObjectByPath(effect.path, {layer.Get(), place});
}

}  // namespace

std::vector<GoodsData> GradeUp::Rewards(const CMD_GP_PurchaseVIPGrade_Message& rise) {
    using enum GoodsType;
    return GoodsPresent({{Freeze, rise.n_FrozenNumber}, {Fury, rise.n_FuryNumber}, {Lock, rise.n_LockNumber}});
}

std::vector<GoodsData> GradeUp::Rewards(const CMD_S_UsrLelUp& rise) {
    using enum GoodsType;
    const tagUserProp& props = rise.vAwProp;
    return GoodsPresent({{Gold, rise.dwAwSc},
                         {Diamond, rise.dwAwDo},
                         {Freeze, props.wForzen},
                         {Lock, props.wLock},
                         {Summon, props.wCall},
                         {Fury, props.wCrazy},
                         {YuLei, props.Torpedo}});
}

void GradeUp::Show(const CMD_GP_PurchaseVIPGrade_Message& rise) {
    Play(kVipEffect, rise.n_NowGrade, Rewards(rise));
}

// A byLel of 9 shows as level 10, whereas the VIP grade above is shown just as it came.
void GradeUp::Show(const CMD_S_UsrLelUp& rise) {
    // The wire counts levels from 0.
    Play(kCharacterEffect, rise.byLel + 1, Rewards(rise));
}

DEFINE_COMPONENT(UIGradeUp, Component, m_grade, m_Grid, m_TimeClock, OnReceive)

void UIGradeUp::SetData(int grade, const std::vector<GoodsData>& rewards) {
    m_grade->SetNumber(grade);
    for (const GoodsData& goods : rewards) GoodsItem::Creat(goods, *m_Grid);
    // Has to follow the loop, since it fits the row to the icons that were just added.
    FitGoodsRow(*m_Grid, kIconsAtFullSize);
}

void UIGradeUp::OnCreate() {
    m_clock.Start(ClosingClock::kUsualSeconds);
}

void UIGradeUp::OnUpdate() {
    m_TimeClock->SetNumber(m_clock.SecondsLeft());
    if (m_clock.IsOver()) GetNode().Destroy();
}

// Sends nothing to the server; the click merely ends the effect before its clock does.
void UIGradeUp::OnReceive() {
    AudioMgr::PlayClick();
    GetNode().Destroy();
}

}  // namespace tidehall
