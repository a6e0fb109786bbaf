/*
 * Draws the table from the manager's data and hands the player's presses back to it as requests.
 * Attach has to come first, since nearly everything here reads the table through m_game. The
 * manager then leads the window through the free, betting and end phases, and each of these stops
 * the routines still running, so that an old payout cannot reach into the next phase. Chips laid
 * down by ShowBet stay until Settle moves them or ResetRound releases them.
 */
#include "games/hundred/common/hundred_view.h"

#include <fmt/core.h>

#include "app/room/game_room.h"
#include "base/checked.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "framework/resources/head_tool.h"
#include "framework/utils/money_text.h"
#include "games/hundred/common/bet_area.h"
#include "games/hundred/common/chip_bar.h"
#include "games/hundred/common/result_panel.h"
#include "games/hundred/common/ui_mini_niuniu_banker.h"
#include "games/hundred/common/ui_mini_niuniu_chair.h"
#include "games/hundred/common/ui_niuniu_window.h"
#include "games/table/countdown.h"
#include "games/table/ui_mnni_goldlist_view.h"

namespace tidehall {
namespace {

// Seconds between two chips of one bet, unless it comes from a seat.
constexpr float kBetChipGap = 0.1f;
// Two chips go out for each chip bet, which is how Settle shows the double pay.
constexpr int kPaidPerChip = 2;
// Seconds added to the payout before its chips move on to the bettors.
constexpr float kPayoutRest = 1.5f;

}  // namespace

DEFINE_COMPONENT(HundredView, UIBase, m_areas, m_chipBar, m_windowCode, m_clock, m_timeImg, m_captions, m_userHead,
                 m_userName, m_userGold, m_bankerDataCode, m_applyButton, m_cancelButton, m_stepDownButton,
                 m_QiangbankerNum, m_chariList, m_userChair, m_goldaslIstViewCode, m_playsListView, m_playsListViewList,
                 m_gameEndView, OnArea, OnRepeat, OnApply, OnCancel, OnStepDown, OnPlayerList, ExitGame)

void HundredView::Attach(HundredGame& game) {
    m_game = game;
    // The clock also runs in the free and end phases, so its ticks are passed on only while
    // betting.
    m_clock->OnTick.Add(this, [this](int secondsLeft) {
        if (m_viewState == EViewType::DownPour) OnBettingTick(secondsLeft);
    });
    SetViewState(EViewType::None);
    ClearCenterData();
    ShowUserData();
    ShowBanker();
    ShowQueue();
    SetBankerButton(BankerButton::Apply);
}

// --- Phases

void HundredView::SetViewState(EViewType state) {
    m_viewState = state;
    for (const auto& area : m_areas) area->SetOpen(state == EViewType::DownPour);
}

void HundredView::ShowCaption(EViewType state) {
    // Free is 1 and reads entry 0, GameEnd is 3 and reads entry 2. None gives -1, and without an
    // entry the old text stays.
    if (const std::string* caption = At(m_captions, static_cast<int>(state) - 1)) m_timeImg->SetText(*caption);
}

void HundredView::SetEndTime(int seconds) {
    if (seconds > 1) {
        m_clock->Start(seconds - 1);
    } else {
        m_clock->Stop();
    }
}

void HundredView::SetPhase(EViewType state, int seconds) {
    SetViewState(state);
    ShowCaption(state);
    SetEndTime(seconds);
}

void HundredView::SetFreeState(int seconds) {
    ResetRound();
    SetPhase(EViewType::Free, seconds);
    m_gameEndView->Hide();
    m_chipBar->SetContinueButton(false);
    ClearCenterData();
    ShowBanker();
    // ShowBanker has just hidden the bar if the own player holds the bank; this call then leaves
    // it hidden, as he has no opponent.
    ShowPledgeView(true);
}

void HundredView::SetBettingState(int seconds, bool canRepeat) {
    ResetRound();
    SetPhase(EViewType::DownPour, seconds);
    m_chipBar->SetContinueButton(canRepeat);
    ShowBanner(kStartBanner);
    ShowPledgeView(true);
}

void HundredView::SetEndState(int seconds) {
    // No ResetRound here: the chips have to stay on the areas for Settle.
    StopAllRoutines();
    SetPhase(EViewType::GameEnd, seconds);
    ShowBanner(kStopBanner);
    ShowPledgeView(false);
}

void HundredView::ResetRound() {
    // Comes first, or a waiting Settle could add chips again after ReleaseAll.
    StopAllRoutines();
    m_goldaslIstViewCode->ReleaseAll();
    for (const auto& area : m_areas) area->ShowWin(false);
    for (const auto& seat : m_chariList) seat->ClearJettonScore();
}

// --- People

void HundredView::ShowUserData() {
    const auto& me = Table().myPlayer;
    if (!me) return;
    HeadTool::Show(m_userHead, me->HeadUrl());
    m_userName->SetText(me->NickName());
    me->OnScoreChange.Add(this, &HundredView::OnGoldChange);
    // The callback fires only when the gold changes, so the first value is drawn by hand.
    OnGoldChange(me->LScore());
}

void HundredView::OnGoldChange(int64_t gold) {
    m_userGold->SetText(GameUtils::MoneyGetStr(gold));
    // The gold decides which chips are covered, so the buttons follow each change.
    PledgeButtonUpdate();
}

void HundredView::ShowPlayers() {
    m_playsListViewList->SetItems(Table().players);
}

void HundredView::OnPlayerList() {
    ShowPlayers();
    m_playsListView->SetActive(true);
    m_playsListViewList->ScrollToRow(0);
}

std::optional<int> HundredView::SeatOf(const Handle<MiniNiuNiuPlayer>& player) const {
    // An empty player must match no seat; otherwise a bettor who is not known could be taken for
    // the holder of a vacant one.
    for (size_t seat = 0; player && seat < m_chariList.size(); ++seat) {
        if (m_chariList[seat]->Player() == player) return static_cast<int>(seat);
    }
    return std::nullopt;
}

void HundredView::ExitGame() {
    GameRoom::Instance().ExitGame();
}

// --- The bank

void HundredView::ShowBanker() {
    m_bankerDataCode->DataUpdate(Table());
    if (Table().IsOwnBank()) ShowPledgeView(false);
}

void HundredView::ShowQueue() {
    const BankerQueue& queue = Table().queue;
    // The first number is 0 while the own player is not in the queue.
    const int ahead = Table().myPlayer ? queue.PlaceOf(Table().myPlayer->Id()).value_or(0) : 0;
    m_QiangbankerNum->SetText(fmt::format("{}/{}", ahead, queue.Size()));
}

// One node may serve as both the cancel and the step-down button.
void HundredView::SetBankerButton(BankerButton shown) {
    // In the order of BankerButton, whose value is the index.
    const Handle<Node> buttons[] = {m_applyButton, m_cancelButton, m_stepDownButton};
    // Compares nodes and not indices: with one node for Cancel and StepDown, an index test would
    // switch it on for Cancel and off again in the next pass.
    for (const Handle<Node>& button : buttons) button->SetActive(button == buttons[static_cast<int>(shown)]);
}

void HundredView::OnApply() {
    m_game->Qiangbanker();
}

void HundredView::OnCancel() {
    m_game->CancelBanker();
    // Goes back at once, without waiting for OnCancelBanker.
    SetBankerButton(BankerButton::Apply);
}

// The same request as leaving the queue: the server lets the banker go when the round is over.
void HundredView::OnStepDown() {
    m_game->CancelBanker();
}

// --- Bets

void HundredView::OnArea(int area) {
    // The selection is an index, so the bar's buttons have to stand in the order of the rules'
    // chips.
    m_game->PlaceJetton(area, m_game->Rules().chips[m_chipBar->Selected()]);
}

void HundredView::OnRepeat() {
    m_game->RepeatJetton();
}

void HundredView::ShowPledgeView(bool show) {
    // A player in the bank is an opponent for all but himself; with no such player, only the
    // system's bank is one.
    const bool hasOpponent = Table().banker ? !Table().IsOwnBank() : Table().isEnableSysBanker;
    // Hiding always goes through. Showing without an opponent leaves the bar as it is, but the
    // buttons are still updated.
    if (!show || hasOpponent) m_chipBar->Show(show);
    PledgeButtonUpdate();
}

void HundredView::PledgeButtonUpdate() {
    const auto chips = m_game->Rules().chips;
    for (size_t i = 0; i < chips.size(); ++i) m_chipBar->ShowPledgeButton(i, m_game->CanAfford(chips[i]));
}

void HundredView::SetCenterData() {
    // The window must not have more areas than the rules' areaCount.
    for (size_t i = 0; i < m_areas.size(); ++i) m_areas[i]->ShowBets(Table().bets.areas.at(i));
    PledgeButtonUpdate();
}

void HundredView::ClearCenterData() {
    for (const auto& area : m_areas) area->ClearBets();
}

// A seat's chips leave together; the others one by one.
void HundredView::ShowBet(int place, int area, int64_t amount, float delay) {
    const bool isSeat = place < MAX_OCCUPY_SEAT_COUNT;
    const Sprite look = UIMnniGoldlistView::LookOf(amount);
    for (int i = 1, count = ChipCount(amount); i <= count; ++i) {
        // Three chips from the crowd with a delay of 0.5 start at 0.6, 0.7 and 0.8 seconds; from a
        // seat all three start at 0.5.
        m_goldaslIstViewCode->AddGoldAnim(PlaceNode(place), area, isSeat ? delay : delay + i * kBetChipGap, look);
    }
    if (isSeat || place == kOwnPlace) Celebrate(place, amount, delay);
}

// Takes its arguments by value because it runs on after the caller has returned. The table's bets
// are read between the waits, so they must not be cleared before the chips are handed back.
Routine HundredView::Settle(std::vector<int> winningAreas, PayoutPace pace, RoundResult result) {
    // With no player in the bank the chips have nowhere to go, so only a pause comes before the
    // result.
    if (!Table().banker) {
        co_await Seconds(pace.withoutBanker);
        m_gameEndView->Show(Table(), result);
        co_return;
    }
    m_goldaslIstViewCode->GroupAnim(PlaceNode(kBankerPlace));
    co_await Seconds(pace.collect);

    int paid = 0;
    for (const int area : winningAreas) {
        const int count = kPaidPerChip * Table().bets.areas[area].ChipTotal();
        for (int i = 0; i < count; ++i) {
            // The delay starts at 0 again for each area, so the winning areas fill side by side.
            m_goldaslIstViewCode->AddGoldAnim(PlaceNode(kBankerPlace), area, i * pace.chipGap);
        }
        paid += count;
    }
    // Counts the chips of all areas: 6 and 4 of them with a gap of 0.1 give 10 * 0.1 + 1.5 = 2.5
    // seconds.
    co_await Seconds(paid * pace.chipGap + kPayoutRest);

    for (const int area : winningAreas) {
        for (int place = 0; place < kPlaceCount; ++place) {
            // Doubled like the payout, so that each place takes back twice what it laid on the
            // area.
            const int count = kPaidPerChip * Table().bets.areas[area].chips[place];
            if (count > 0) m_goldaslIstViewCode->GroupAnim(PlaceNode(place), count);
        }
    }
    co_await Seconds(pace.giveBack);
    m_gameEndView->Show(Table(), result);
}

}  // namespace tidehall
