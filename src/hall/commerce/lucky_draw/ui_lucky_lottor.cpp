/*
 * Runs a draw from the click to the award. The click sends the request and starts both the strip
 * and a wait for the answer; the answer gives the strip its prize, and OnUpdate moves the strip
 * until it lands and the award begins. m_drawing blocks another draw and the back button until the
 * award or an abort, while m_answerWait tells whether an answer is still expected.
 */
#include "hall/commerce/lucky_draw/ui_lucky_lottor.h"

#include <algorithm>

#include "app/account/user_data.h"
#include "app/dialogs/ask.h"
#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/widgets/ui_number.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/award/ui_show_award_window.h"
#include "hall/commerce/lucky_draw/prize_card.h"
#include "hall/commerce/lucky_draw/ui_hint.h"

namespace tidehall {
namespace {

constexpr float kAnswerWait = 5;
// Both from the stop.
constexpr float kRefreshAfter = 1;
constexpr float kAwardAfter = 1.5f;

constexpr int64_t kMostDiamondsShown = 999'999'999;
constexpr int kMostLuckShown = 999;

}  // namespace

DEFINE_COMPONENT(UILuckyLottor, UIBase, m_pond, m_Effct, m_Back, m_MyDiamondText, m_diamond_txt, m_lucksum,
                 OnClick_lottor, OnClickTopBtn, Onclickclose)

void UILuckyLottor::OnCreate() {
    // The strip gets as many cards as the window has, since ShowStrip uses one index for both.
    m_strip = PrizeStrip(m_pond.size());
    m_diamond_txt->SetText("X" + std::to_string(kPrice));
    ShowStrip();
    SetDrawing(false);
    UserData::Instance().SetUserDiamondCount.Add(this, [this] {
        // During a draw the figure already has the price taken off, and a new balance would undo
        // that. SetDrawing(false) reads the balance again at the end.
        if (!m_drawing) ShowDiamonds(UserData::Instance().Diamond());
    });

    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_LotteryData_Response, &UILuckyLottor::OnLotteryInfo);
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_LotterySuccess_Response, &UILuckyLottor::OnLottery);
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SBU_GP_LotteryFail_Response, &UILuckyLottor::OnLotteryfailed);
    const auto ask = [] {
        SendToHall(MDM_GP_CUSTOM, SUB_GP_LotteryData_Request, CMD_GP_LotteryData_Request{}, Hint::No);
    };
    AskWithRetry(kShortWait, {this, ask}, {this, &UILuckyLottor::Onclickclose});
}

void UILuckyLottor::OnUpdate() {
    if (!m_strip.IsRunning()) return;
    const PrizeStrip::Events events = m_strip.Step(Time::Delta());
    ShowStrip();
    if (events.passedCentre) AudioMgr::PlayOverlapping(AudioConfig::LuckDrawRoll);
    if (events.landed) StartRoutine(Award(m_drawn));
}

void UILuckyLottor::OnLotteryInfo(const CMD_GP_LotteryData_return& table) {
    m_prizes = PrizesOf(table);
    m_strip.SetPrizeCount(m_prizes.size());
    ShowStrip();
    ShowLuck(table.nLuckyValue);
}

void UILuckyLottor::OnClick_lottor() {
    AudioMgr::PlayClick();
    // The prizes are empty until the table has come, and a strip without them would have nothing
    // to show.
    if (m_drawing || m_prizes.empty()) return;
    if (UserData::Instance().Diamond() < kPrice) {
        WindowMgr::ShowMessageBox("钻石不足！");
        return;
    }
    SendToHall(MDM_GP_CUSTOM, SUB_GP_Lottery_Request, CMD_GP_Lottery_Request{}, Hint::No);
    // Besides ending a draw that gets no answer, the running delay is what OnLottery and
    // OnLotteryfailed check to see whether a draw is waiting.
    m_answerWait = Delay(kAnswerWait, {this, &UILuckyLottor::AbortDraw});
    m_Effct->SetActive(false);
    m_strip.Start();
    SetDrawing(true);
}

void UILuckyLottor::OnLottery(const CMD_GP_Lottery_retun& result) {
    // The server counts from 1: a bType of 3 means m_prizes[2], and 0 becomes -1, which is no
    // index.
    const int index = result.bType - 1;
    // A result that comes after the wait has ended is not shown either, as the strip has already
    // stopped without a prize.
    if (!m_answerWait.IsRunning() || !HasIndex(m_prizes, index)) {
        Log::Warning("lucky draw: cannot show prize {}", result.bType);
        if (m_answerWait.IsRunning()) AbortDraw();
        // The server has charged for it all the same.
        UserData::Instance().UserInfoRequest();
        return;
    }
    m_answerWait.Stop();
    // The prize and the new luck are only stored here. They are shown when the strip lands, so
    // that the result is not given away while it runs.
    m_drawn = m_prizes[index];
    m_luckAfterDraw = result.nLuckyValue;
    m_strip.SetDrawn(index);
}

void UILuckyLottor::OnLotteryfailed(const CMD_GP_LotteryFail_retun& refusal) {
    // The server's reason is shown even if the wait has already run out.
    if (m_answerWait.IsRunning()) AbortDraw();
    WindowMgr::ShowMessageBox(refusal.szDescribeString.ToString());
}

void UILuckyLottor::AbortDraw() {
    // Once the wait is stopped, a result that still arrives counts as too late in OnLottery.
    m_answerWait.Stop();
    m_strip.Abort();
    ShowStrip();
    SetDrawing(false);
}

// The prize is taken by value, because the coroutine goes on over later frames, after the call
// that started it has returned.
Routine UILuckyLottor::Award(LuckyPrize prize) {
    m_Effct->SetActive(true);
    AudioMgr::Play(AudioConfig::LuckDrawChoose);
    ShowLuck(m_luckAfterDraw);
    co_await Seconds(kRefreshAfter);
    // Asked for half a second before the draw ends, which gives the new balance time to arrive
    // before SetDrawing shows it.
    UserData::Instance().UserInfoRequest();
    co_await Seconds(kAwardAfter - kRefreshAfter);
    SetDrawing(false);
    UIShowAwardWindow::Chou(prize.goods);
    AudioMgr::Play(prize.Sound());
}

// During a draw its price is taken off the figure shown; the server's own balance comes later.
void UILuckyLottor::SetDrawing(bool drawing) {
    m_drawing = drawing;
    m_Back->SetInteractable(!drawing);
    ShowDiamonds(UserData::Instance().Diamond() - (drawing ? kPrice : 0));
}

void UILuckyLottor::ShowStrip() {
    for (size_t i = 0; i < m_pond.size(); ++i) {
        const PrizeStrip::Card& card = m_strip.Cards()[i];
        // Null until the table has come, which keeps the cards hidden in the meantime.
        const LuckyPrize* prize = At(m_prizes, card.prize);
        Node& node = m_pond[i]->GetNode();
        node.SetActive(prize != nullptr);
        // The strip decides x alone; y stays as the layout has it.
        node.SetAnchoredPosition({card.x, node.AnchoredPosition().y});
        node.SetLocalScale(card.scale);
        if (prize) m_pond[i]->Show(*prize);
    }
}

void UILuckyLottor::ShowDiamonds(int64_t diamonds) {
    // 999999998 is the highest figure shown exactly; from 999999999 on the text is fixed.
    m_MyDiamondText->SetText(diamonds < kMostDiamondsShown ? std::to_string(diamonds) : "999999999 +");
}

void UILuckyLottor::ShowLuck(int luck) {
    m_lucksum->SetValue(std::min(luck, kMostLuckShown));
}

void UILuckyLottor::OnClickTopBtn() {
    AudioMgr::PlayClick();
    if (const auto list = WindowMgr::CreateUIByName<UIHint>(UIResoucePath::UIHint)) list->SetLotteryInfo(m_prizes);
}

void UILuckyLottor::Onclickclose() {
    Close();
    // With no hall window open, the music is left as it is.
    if (!WindowMgr::GetUIByName(UIResoucePath::UIHall)) return;
    AudioMgr::PlayBack(AudioConfig::HallMusic);
    AudioMgr::PlayClose();
}

}  // namespace tidehall
