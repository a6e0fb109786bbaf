/*
 * Shows the month card from a cached record and lets one button claim the daily award or open the
 * payment panel. OnStart draws from the cache or first asks the server, and both ways end in
 * ShowCard, which fills the texts, picks the button picture and starts the slide. A claim changes
 * the cached record in place, while RepuestInfo leads to a new request.
 */
#include "hall/commerce/month_card/ui_month_card_new.h"

#include "app/account/user_data.h"
#include "app/boot/game_mgr.h"
#include "app/dialogs/ask.h"
#include "base/clock.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/award/ui_show_award_window.h"
#include "hall/commerce/common/commerce_cache.h"
#include "hall/commerce/common/pay_panel.h"
#include "hall/commerce/common/yuan.h"
#include "hall/commerce/month_card/month_card_rules.h"

namespace tidehall {
namespace {

constexpr float kSlideTime = 0.4f;
constexpr float kRunUpTime = 0.3f;
constexpr float kTopHome = 19;
constexpr float kDownRunUp = -1199;
constexpr float kDownHome = 32;

NetDataCache<CMD_GP_MonthCard_AllMessage>& Cache() {
    return CommerceCache::Instance().monthCard;
}

const char* ButtonPicture(MonthCardState state) {
    if (state == MonthCardState::NoCard) return "bt_Pay";
    return state == MonthCardState::AwardWaiting ? "bt_Get" : "bt_GoPay";
}

}  // namespace

DEFINE_COMPONENT(UIMonthCardNew, UIBase, m_Get, m_countTime, m_price, m_count, m_topBg, m_downBg, m_bgFish, m_payPanel,
                 OnClickGet, OnClickSelf)

void UIMonthCardNew::OnCreate() {
    // The button stays hidden until SlideIn has brought the top part home, so it cannot be tapped
    // before the record is there.
    m_Get->SetActive(false);
    UserData::Instance().RepuestInfo.Add(this, &UIMonthCardNew::ClosePayPanel);
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_MonthCard_Server_Response, &UIMonthCardNew::OnMonthCardInfo);
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_MonthCardComplete_Server_Response,
           &UIMonthCardNew::OnGetAwardBack);
}

void UIMonthCardNew::OnStart() {
    // A record that is still fresh is drawn at once, with no request.
    if (Cache().NeedFresh(Time::Now())) return RequestMonthCardInfo();
    ShowCard();
}

void UIMonthCardNew::RequestMonthCardInfo() {
    AskHall(this, kShortWait, MDM_GP_CUSTOM, SUB_GP_MonthCard_Client_Request);
}

void UIMonthCardNew::OnMonthCardInfo(const CMD_GP_MonthCard_AllMessage& card) {
    Cache().SetData(card, Time::Now());
    ShowCard();
}

void UIMonthCardNew::ShowCard() {
    const CMD_GP_MonthCard_AllMessage& card = Cache().data;
    // The order has to match the text fields in m_count: automatic firing, then the four daily
    // goods in the order of DailyAward, then n_AddRedBaoCount.
    std::vector<std::string> benefits{"自动发炮"};
    for (const GoodsData& goods : DailyAward(card)) benefits.push_back("x" + std::to_string(goods.num));
    benefits.push_back("x" + std::to_string(card.n_AddRedBaoCount));
    // Stops at the shorter of the two, so a layout with fewer fields leaves out the last benefits.
    for (size_t i = 0; i < benefits.size() && i < m_count.size(); ++i) m_count[i]->SetText(benefits[i]);

    m_countTime->SetText(CountDownText(card, Clock::Current().UnixSeconds()));
    m_price->SetText(PriceText(card.n_MonthCardPrice));
    OnUpdateBtn();
    SlideIn();
}

void UIMonthCardNew::SlideIn() {
    // The button appears after 0.4 seconds, while the lower part is still moving.
    Tween::LocalMoveX(m_topBg, kTopHome, kSlideTime).OnComplete({this, [this] { m_Get->SetActive(true); }});
    Tween::LocalMoveX(m_downBg, kDownRunUp, kRunUpTime);
    // The delay equals the run-up time, so this move starts when the first one ends: out to -1199
    // in 0.3 seconds, then back to 32 by 0.7. Without it both would pull at the same node.
    Tween::LocalMoveX(m_downBg, kDownHome, kSlideTime).SetDelay(kRunUpTime);
    Tween::Scale(m_bgFish, 1, kSlideTime);
}

void UIMonthCardNew::OnUpdateBtn() {
    SpriteMgr::Set(m_Get, UIResoucePath::MonthCard + ButtonPicture(StateOf(Cache().data)));
}

void UIMonthCardNew::OnClickGet() {
    AudioMgr::PlayClick();
    const CMD_GP_MonthCard_AllMessage& card = Cache().data;
    if (StateOf(card) == MonthCardState::AwardWaiting) {
        // Nothing is marked as taken yet; OnGetAwardBack does that when the server confirms.
        SendToHall(MDM_GP_CUSTOM, SUB_GP_MonthCardComplete_Client_Request);
    } else {
        // Reached both without a card and with today's award taken, so the same panel serves to
        // buy and to renew.
        m_payPanel->Open({.kind = GoodsTypeOrder_MonthCard, .price = card.n_MonthCardPrice});
    }
}

void UIMonthCardNew::OnGetAwardBack(const CMD_GP_MonthCard_AllMessage& result) {
    CMD_GP_MonthCard_AllMessage& card = Cache().data;
    // Two quick taps get two answers, but only one award.
    if (result.b_IsCompleteGet != 1 || card.b_IsCompleteGet == 1) return;
    // Marks the cached record, which the check above reads when a second answer comes. StateOf
    // then gives AwardTaken, so the button has to be drawn again.
    card.b_IsCompleteGet = 1;
    OnUpdateBtn();
    // The amounts come from the cached record; of the answer only its flag is used.
    UIShowAwardWindow::Show(DailyAward(card));
    UserData::Instance().AddScore(card.n_SentGoldCount);
    UserData::Instance().AddDiamind(card.n_SentDiamondCount);
}

void UIMonthCardNew::ClosePayPanel() {
    // Runs when RepuestInfo fires. The request goes out whatever the age of the cached record,
    // since a purchase may have changed it.
    Cache().Rest();
    RequestMonthCardInfo();
    m_payPanel->Hide();
}

void UIMonthCardNew::OnClickSelf() {
    UserData::Instance().RepuestShowRedPoint();
    Close();
    // The flag decides whether closing this window leads on to UIQrnActivity.
    if (GameMgr::Instance().UIQrnActivityIsBeClick) WindowMgr::CreateUIByName(UIResoucePath::UIQrnActivity);
}

}  // namespace tidehall
