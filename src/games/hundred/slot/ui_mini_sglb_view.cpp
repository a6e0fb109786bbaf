/*
 * Runs the slot's window from the bet to the win. The bet buttons replace m_bet, and the start
 * button or the auto-play routine passes it to OnRequestStart. StartAnim stores the server's
 * result and turns the reels, and the last reel's stop calls UpdataEnd, which shows the balance,
 * the hits and the banners from that stored result. The start button's face follows from m_isAuto
 * and m_spinning, so ShowFace must run after a change to either.
 */
#include "games/hundred/slot/ui_mini_sglb_view.h"

#include <numeric>

#include "app/room/game_room.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "games/hundred/slot/slot_button.h"
#include "games/hundred/slot/slot_reel.h"
#include "games/hundred/slot/ui_min_end_view.h"
#include "games/hundred/slot/ui_mini_number_anim.h"

namespace tidehall {

using namespace slot;

namespace {

constexpr float kReelStagger = 0.05f;
constexpr float kHoldForAuto = 2;
constexpr float kAutoInterval = 5;
constexpr int kMostAutoSpins = 99;
constexpr float kMenuOpenSeconds = 0.5f;
constexpr float kMenuCloseSeconds = 0.25f;

}  // namespace

DEFINE_COMPONENT(UIMiniSGLBView, UIBase, m_fruitsListData, m_lineList, m_buttonList, m_imageState, m_multipleDataList,
                 m_lineNum, m_pledgeNum, m_myMoney, m_pledgeMoney, m_earnMoney, m_freeCountText, m_jackpotScore,
                 m_endViewCode, m_freeView, m_ruleView, m_settingView, m_leftSetting, m_openMenu, m_colseMenu,
                 m_maskColseMenu, OnPledgeLine, OnPledgeMax, OnPledgeMoney, OnStartButton, OnPress, SetLeftSettingAnim,
                 ShowRules, ShowSettings, OnExitGame)

void UIMiniSGLBView::OnCreate() {
    SetBet({});
    ShowFace();
}

void UIMiniSGLBView::ShowScene(const CMD_S_StatusPlay& scene) {
    m_baseScore = scene.lBaseScore;
    ShowMoney(scene.lUserMaxScore);
    m_jackpotScore->SetNumberAnim(scene.lCurJackpot);
}

void UIMiniSGLBView::ShowMoney(int64_t gold) {
    // The bet buttons measure against this number, which changes only when the new balance is
    // shown.
    m_myMoneyNum = gold;
    m_myMoney->SetNumber(gold);
}

void UIMiniSGLBView::OnPledgeLine() {
    const Bet next = WithNextLine(m_bet, m_myMoneyNum);
    // The same bet comes back when the gold does not cover another line; the lines on display then
    // stay as they are.
    if (next == m_bet) return;
    SetBet(next);
    ShowBetLines();
}

void UIMiniSGLBView::OnPledgeMax() {
    SetBet(HighestBet(m_myMoneyNum, m_baseScore));
    ShowBetLines();
}

void UIMiniSGLBView::OnPledgeMoney() {
    SetBet(WithNextMultiple(m_bet, m_myMoneyNum, m_baseScore));
}

void UIMiniSGLBView::SetBet(const Bet& bet) {
    m_bet = bet;
    m_lineNum->SetNumber(bet.lineID);
    m_pledgeNum->SetNumber(bet.pledgeNum);
    m_pledgeMoney->SetNumber(bet.Total());
}

void UIMiniSGLBView::ShowBetLines() {
    // A bet on 3 lines lights entries 0 to 2 and puts out the rest, including lines left from the
    // last win.
    for (int line = 0; line < Max_line; ++line) m_lineList.at(line)->SetActive(line < m_bet.lineID);
}

UIMiniSGLBView::Face UIMiniSGLBView::CurrentFace() const {
    // Auto-play comes before spinning, so a click during an automatic spin ends auto-play and does
    // not hurry the reels.
    if (m_isAuto) return Face::Auto;
    return m_spinning ? Face::Stop : Face::Start;
}

void UIMiniSGLBView::ShowFace() {
    for (size_t i = 0; i < m_imageState.size(); ++i) m_imageState[i]->SetActive(static_cast<Face>(i) == CurrentFace());
}

void UIMiniSGLBView::OnStartButton() {
    switch (CurrentFace()) {
        case Face::Start: return OnRequestStart(m_bet);
        case Face::Stop:
            for (const auto& reel : m_fruitsListData) reel->StopAnim();
            return;
        case Face::Auto:
            // The exchange reads the flag and clears it: the click that ends the starting hold is
            // swallowed, and the next one switches auto-play off.
            if (!std::exchange(m_isPress, false)) SetAuto(false);
            return;
    }
}

void UIMiniSGLBView::OnPress(PressState state) {
    if (state == PressState::Down) {
        // A hold may end without a click, and its flag would then swallow a later one.
        m_isPress = false;
        m_heldSeconds = 0;
    }
    // While auto-play is on a hold counts for nothing, so holding on does not restart the routine.
    if (state != PressState::Held || m_isAuto) return;
    m_heldSeconds += Time::Delta();
    if (m_heldSeconds <= kHoldForAuto) return;
    m_isPress = true;
    SetAuto(true);
}

void UIMiniSGLBView::SetAuto(bool isAuto) {
    m_isAuto = isAuto;
    ShowFace();
    // Ends the old loop before another may begin. Reels already turning run on, as they move in
    // their own updates.
    StopAllRoutines();
    if (isAuto) StartRoutine(LoopAnim());
}

Routine UIMiniSGLBView::LoopAnim() {
    for (int spin = 0; spin < kMostAutoSpins; ++spin) {
        // The bet is read anew each time, so a change made during auto-play holds from the next
        // spin.
        OnRequestStart(m_bet);
        co_await Seconds(kAutoInterval);
    }
}

void UIMiniSGLBView::StartAnim(const CMD_S_StartGame_End& result, int64_t earned) {
    // Copied, because UpdataEnd needs it only after the reels have stopped.
    m_result = result;
    m_earned = earned;
    m_freeView->SetActive(result.subjoin_Time > 0);
    m_freeCountText->SetNumber(result.subjoin_Time);

    SetSpinning(true);
    for (const auto& line : m_lineList) line->SetActive(false);
    for (const auto& entry : m_multipleDataList) entry->SetActive(false);
    AudioMgr::Play("SGLB/Spin");
    for (int reel = 0; reel < RESULT_Horizontal; ++reel) {
        // Only the last reel reports. All turn equally long and it starts last, the third for
        // example at 0.1 seconds, so its stop means that every reel rests.
        const Callback<> onStop =
            reel + 1 == RESULT_Horizontal ? Callback<>(this, &UIMiniSGLBView::UpdataEnd) : nullptr;
        m_fruitsListData.at(reel)->Spin(result.cbTableCardArray[reel], static_cast<float>(reel) * kReelStagger, onStop);
    }
}

void UIMiniSGLBView::SetSpinning(bool spinning) {
    m_spinning = spinning;
    for (const auto& button : m_buttonList) button->SetMasked(spinning);
    ShowFace();
}

void UIMiniSGLBView::UpdataEnd() {
    SetSpinning(false);
    AudioMgr::Stop("SGLB/Spin");
    ShowMoney(m_result.lUserMaxScore);
    m_earnMoney->SetNumber(m_earned);
    m_jackpotScore->SetNumberAnim(m_result.lCurJackpot);
    // The hit lines take the place of the bet's lines, which were put out when the spin began.
    for (int line = 0; line < Max_line; ++line) m_lineList.at(line)->SetActive(m_result.isHitLine[line] == 1);
    // Highlight looks at the top of the strip, where the result lies only once the reels are at
    // rest.
    for (int reel = 0; reel < RESULT_Horizontal; ++reel) m_fruitsListData.at(reel)->Highlight(m_result.isHitAre[reel]);
    SetHitResult();

    if (m_result.lUserGetJackpot > 0) m_endViewCode->SetWinType(WinType::Win_jackpot, m_result.lUserGetJackpot);
    // Multiples of 10 and 20 add up to 30, which earns Win_Mega.
    const auto win = WinTypeOf(std::accumulate(m_result.wHitResult.begin(), m_result.wHitResult.end(), 0));
    if (win && m_result.lUserWinScore > 0) m_endViewCode->SetWinType(*win, m_result.lUserWinScore);
}

void UIMiniSGLBView::SetHitResult() {
    // Entries fill without gaps: hits on kinds 2 and 5 take the first two. Hits beyond the last
    // entry are not shown, and unused entries stay hidden from StartAnim.
    auto entry = m_multipleDataList.begin();
    for (int kind = 0; kind < RESULT_COUNT && entry != m_multipleDataList.end(); ++kind) {
        if (m_result.wHitResult[kind] == 0) continue;
        Node& node = **entry++;
        node.Search<Image>("icon")->SetSprite(FruitIcon(kind));
        node.Search<Text>("times")->SetText("×" + std::to_string(m_result.wHitResult[kind]));
        node.SetActive(true);
    }
}

void UIMiniSGLBView::SetLeftSettingAnim(bool isOpen) {
    m_openMenu->SetActive(!isOpen);
    m_colseMenu->SetActive(isOpen);
    m_maskColseMenu->SetActive(isOpen);
    // Closed, the menu lies one unit beyond its own width: 300 wide puts it at -301.
    const Vec2 place{isOpen ? 0 : -1 - m_leftSetting->Size().x, m_leftSetting->AnchoredPosition().y};
    // Without this, a quick open and close would leave two slides pulling at the menu.
    m_leftSettingAnim.Stop();
    m_leftSettingAnim = Tween::AnchoredMove(m_leftSetting, place, isOpen ? kMenuOpenSeconds : kMenuCloseSeconds);
}

void UIMiniSGLBView::ShowRules(bool show) {
    m_ruleView->SetActive(show);
    // Opening the page folds the menu away; closing the page leaves the menu alone.
    if (show) SetLeftSettingAnim(false);
}

void UIMiniSGLBView::ShowSettings(bool show) {
    m_settingView->SetActive(show);
    if (show) SetLeftSettingAnim(false);
}

void UIMiniSGLBView::OnExitGame() {
    GameRoom::Instance().ExitGame();
}

}  // namespace tidehall
