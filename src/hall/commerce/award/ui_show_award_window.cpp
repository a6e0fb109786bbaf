/*
 * Shows awarded goods in a popup that closes itself. Show checks that there is something to
 * display and plays the sound, then Chou opens the popup, adds the icons, starts the clock and
 * sets the title and VIP strip. OnUpdate displays the seconds left and calls OnReceive once they
 * are over. That shrinks the popup and then closes it, and OnClose returns the icons to the pool.
 */
#include "hall/commerce/award/ui_show_award_window.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/award/awardtxt_q_bounce.h"
#include "hall/commerce/award/goods_item.h"
#include "hall/commerce/award/item_config.h"

namespace tidehall {
namespace {

constexpr float kPopGap = 0.2f;
constexpr float kShrinkTime = 0.3f;
constexpr float kSwellScale = 1.2f;
constexpr float kSwellTime = 0.3f;
constexpr float kSettleTime = 0.1f;
constexpr int kIconsAtFullSize = 6;

// The list is taken by value, since the routine outlives the call that starts it and needs handles
// of its own.
Routine PopInTurn(std::vector<Handle<GoodsItem>> items) {
    // Hides the whole batch first, or the later icons would stand at full size until their turn.
    // With six icons, the last pops 5 * 0.2 = 1 second after the first.
    for (const Handle<GoodsItem>& item : items) item->Body().SetLocalScale(0);
    for (const Handle<GoodsItem>& item : items) {
        AwardtxtQBounce::PopIn(item->Body());
        co_await Seconds(kPopGap);
    }
}

bool HasIcon(const GoodsData& goods) {
    return ItemConfig::GetAwardDataBytype(goods.type) != nullptr;
}

}  // namespace

DEFINE_COMPONENT(UIShowAwardWindow, UIPopUp, m_childs, m_itemParent, m_Img_BackGround, m_upGradeTxt, m_vipPanel,
                 m_vip_Grade, m_vip_NextGrade, m_img_mul, OnReceive)

void UIShowAwardWindow::Show(const std::vector<GoodsData>& datas, const AwardOptions& options) {
    // One type with an icon is enough to go on. An empty list stops here as well, because none_of
    // is true for it.
    if (std::none_of(datas.begin(), datas.end(), HasIcon)) return;
    AudioMgr::Play(AudioConfig::GetThing);
    Chou(datas, options);
}

void UIShowAwardWindow::Chou(const std::vector<GoodsData>& datas, const AwardOptions& options) {
    const auto popup = WindowMgr::CreateUIByName<UIShowAwardWindow>(UIResoucePath::UIShowAwardWindow);
    if (!popup) return;
    popup->SetData(datas);
    popup->m_clock.Start(options.time);
    // Goods add up over several calls, but the clock, title and VIP strip follow the latest one.
    popup->SetBackGround(options.Get);
    popup->SetVipUpGread(options);
}

std::vector<GoodsData> UIShowAwardWindow::ShownGoods() const {
    std::vector<GoodsData> goods;
    for (const Handle<GoodsItem>& item : m_items) goods.push_back(item->Goods());
    return goods;
}

void UIShowAwardWindow::OnCreate() {
    // It swells from its own size, while the goods in it pop in from nothing.
    AwardtxtQBounce::QBounce(*m_childs, kSwellScale, kSwellTime, 1, kSettleTime);
}

void UIShowAwardWindow::OnUpdate() {
    m_img_mul->SetNumber(m_clock.SecondsLeft());
    if (m_clock.IsOver()) OnReceive();
}

void UIShowAwardWindow::OnClose() {
    AudioMgr::PlayClick();
    // Comes before the release, because PopInTurn would go on scaling icons that are back in the
    // pool or already in another window.
    StopAllRoutines();
    GoodsItem::ReleaseAll(m_items);
    UIPopUp::OnClose();
}

void UIShowAwardWindow::SetData(const std::vector<GoodsData>& datas) {
    // Kept apart from m_items, so that icons already on show do not pop in again.
    std::vector<Handle<GoodsItem>> added;
    for (const GoodsData& goods : datas) {
        if (const Handle<GoodsItem> item = GoodsItem::Creat(goods, *m_itemParent)) added.push_back(item);
    }
    m_items.insert(m_items.end(), added.begin(), added.end());
    // Needs the new icons in place, since it counts the row's children: 9 of them are scaled to 6
    // / 9, about 0.67.
    FitGoodsRow(*m_itemParent, kIconsAtFullSize);
    StartRoutine(PopInTurn(std::move(added)));
}

void UIShowAwardWindow::SetBackGround(bool Get) {
    SpriteMgr::SetNative(m_Img_BackGround, UIResoucePath::UpgradeImageUI + (Get ? "title_gxhd" : "tou"));
    m_upGradeTxt->SetActive(!Get);
}

void UIShowAwardWindow::SetVipUpGread(const AwardOptions& options) {
    m_vipPanel->SetActive(options.GetVip);
    m_vip_Grade->SetNumber(options.CurVip);
    m_vip_NextGrade->SetNumber(options.NextVip);
}

void UIShowAwardWindow::OnReceive() {
    // OnUpdate calls this in every frame once the clock is over, and without the flag each call
    // would start the shrinking afresh.
    if (std::exchange(m_closing, true)) return;
    // Stops the opening bounce, whose settling step could scale the popup up again while it
    // shrinks.
    Tween::StopAll(m_childs.Get());
    Tween::Scale(m_childs, 0, kShrinkTime).OnComplete({this, &UIBase::Close});
}

}  // namespace tidehall
