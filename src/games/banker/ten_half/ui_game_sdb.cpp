/*
 * Drives the ten-and-a-half table through its phases: free, betting, the banker's draw, the
 * players' draw and clearing. Server messages switch the phase, and each switch goes through
 * ShowPhase, which resets the chips, the card buttons and the clock before the handler turns on
 * what the phase needs. Stakes are only shown as taken off the gold during the round; the real
 * balances change when the result is booked. That happens a little after the end of the round, or
 * sooner if another phase or banker comes first.
 */
#include "games/banker/ten_half/ui_game_sdb.h"

#include <fmt/core.h>

#include "app/account/user_data.h"
#include "base/checked.h"
#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/button.h"
#include "engine/ui/list_view.h"
#include "engine/ui/sprite_text.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/utils/money_text.h"
#include "framework/windows/window_mgr.h"
#include "games/banker/ten_half/card_row.h"
#include "games/banker/ten_half/ten_half_hand.h"
#include "games/banker/ten_half/ui_result.h"
#include "games/table/countdown.h"
#include "games/table/smale_game_effect_control.h"
#include "games/table/ui_mnni_goldlist_view.h"

namespace tidehall {

using namespace sdb;

namespace {

enum CoinArea { kOwnCoins, kLeftCoins, kRightCoins };

// Seats 0 to 2 bet from the left and the later ones from the right.
constexpr int kLeftSeats = 3;
constexpr int kBankerCover = 3;
constexpr int kHurrySeconds = 3;
constexpr float kRoundedEarly = 0.5f;
constexpr const char* kHurry = "SDBCloceAnimator";
// Seconds between the end-of-round message and the booking of its result.
constexpr float kScoreAfter = 2;
constexpr uint8_t kCardBack = 0;
constexpr const char* kToBanker = "ZhuangGetCardAni";
constexpr const char* kToPlayer = "PlayerGetCardAni";

// The limits are inclusive: 99,999 flies as one coin, 100,000 as two, 5,000,000 as three and
// 10,000,000 as four.
int CoinsFor(int64_t amount) {
    if (amount >= 10'000'000) return 4;
    if (amount >= 5'000'000) return 3;
    return amount >= 100'000 ? 2 : 1;
}

void SendBet(const hundred::CMD_C_PlaceJetton& bet) {
    Send(SocketType_Room, MDM_GF_GAME, hundred::SUB_C_PLACE_JETTON, bet, Hint::Yes);
}

}  // namespace

DEFINE_COMPONENT(UIGameSDB, BankerView, m_enemyGroup, m_playerGroup, m_Card, m_Ani, m_clockAni, m_clockWord,
                 m_speakWord, m_playerBet, m_ScoreAni, m_chouMaLine, m_chouMaEffect, m_cardButtons, RequestOnBet,
                 BetXUYA, RequestGetCard, RequestStopCard, TogglePanel)

void UIGameSDB::InitHall(uint8_t status, ByteView scene) {
    // The clock shakes while less than 3 s are left, and at 0 it goes on as it was until the next phase sets it going
    // again. It rounds, so a 3 that follows a 4 comes half a second before that.
    m_clock->OnTick.Add(this, [this](int left) {
        if (left == 0) return;
        // Each tick calls off a shake that still waits, so that it cannot start after the clock
        // has been set anew.
        m_hurry.Stop();
        if (left > kHurrySeconds) return m_clockAni->Play("idel");
        // A phase that begins with 3 s or less has no rounded 4 before it, so there is no half
        // second to wait for.
        if (left < kHurrySeconds || m_clockFrom <= kHurrySeconds) return m_clockAni->Play(kHurry);
        m_hurry = Delay(kRoundedEarly, {this, [this] { m_clockAni->Play(kHurry); }});
    });
    StartRoutine(AniCotrall());
    ShowRank(m_applyPlayIndex);
    if (status == hundred::GAME_SCENE_FREE) {
        const auto free = Deserialize<CMD_S_StatusFree>(scene);
        const bool isHouse = free.bEnableSysBanker == 1;
        ShowBanker(isHouse ? nullptr : PlayerAt(free.wBankerUser), isHouse ? kSystemBanker : kNoBanker);
        ShowBankerGold(free.lBankerScore);
        ShowIdleState(free.cbTimeLeave);
    } else {
        // Any status but the free one is read in this layout; RebuildPlay picks the phase.
        RebuildPlay(Deserialize<CMD_S_StatusPlay>(scene), status);
    }

    ListenAtTable(this, hundred::SUB_S_GAME_FREE, &UIGameSDB::OnFreeBack);
    ListenAtTable(this, hundred::SUB_S_GAME_START, &UIGameSDB::OnBeginGame);
    ListenAtTable(this, hundred::SUB_S_PLACE_JETTON, &UIGameSDB::OnBet);
    ListenAtTable(this, hundred::SUB_S_GAME_END, &UIGameSDB::OnGameOver);
    ListenAtTable(this, hundred::SUB_S_APPLY_BANKER, &UIGameSDB::OnApplyBanker);
    ListenAtTable(this, hundred::SUB_S_CHANGE_BANKER, &UIGameSDB::OnChangeBanker);
    ListenAtTable(this, hundred::SUB_S_PLACE_JETTON_FAIL, &UIGameSDB::OnJettonFail);
    ListenAtTable(this, hundred::SUB_S_CANCEL_BANKER, &UIGameSDB::OnCancelBanker);
    ListenAtTable(this, SUB_S_BANKER_SELECT, &UIGameSDB::On_BANKER_SendDiPai);
    ListenAtTable(this, SUB_S_CUSTOM_SELECT, &UIGameSDB::OnSendDiPai);
    ListenAtTable(this, SUB_S_CONTINUE_CARD, &UIGameSDB::OnGetCard);
    ListenAtTable(this, SUB_S_STOP_CARD, &UIGameSDB::OnStopCard);
    ListenAtTable(this, hundred::SUB_S_UPDATE_OCCUPYSEAT, &UIGameSDB::OnUpdateOccupyset);
    ListenAtTable(this, hundred::SUB_S_OCCUPYSEAT, &UIGameSDB::OnZhanWei);
}

void UIGameSDB::ShowQueueToast(std::string_view text) {
    WindowMgr::ShowSimpleMsg(text);
}

void UIGameSDB::RebuildPlay(const CMD_S_StatusPlay& scene, uint8_t status) {
    // The banker comes before the phase, since the betting state works out its limits from his
    // gold.
    ShowBanker(PlayerAt(scene.wBankerUser));
    ShowBankerGold(scene.lBankerScore);
    switch (status) {
        case hundred::GAME_SCENE_PLACE_JETTON:
            ShowBetState(scene.cbTimeLeave);
            // Has to follow ShowBetState, which sets the total back to 0.
            return ShowLaidBets(scene.lAllJettonScore, scene.lUserJettonScore);
        case GAME_SCENE_GAME_END:
            ShowClearingState(scene.cbTimeLeave);
            return m_allBet->SetNumber(scene.lAllJettonScore);
        case GAME_SCENE_BANKER_SELECT: ShowBankerSelectCard(scene.cbTimeLeave); break;
        case GAME_SCENE_CUSTOM_SELECT: ShowPlayerSelectCard(scene.cbTimeLeave); break;
        // A status without a case here shows the banker alone, with no bets or cards.
        default: return;
    }
    // The bets of the round are laid, and the own stake is still out of the gold until the result.
    ShowLaidBets(scene.lAllJettonScore, scene.lUserJettonScore);
    // Only the number of the banker's cards is told at this point, so zeros stand in as backs. It
    // comes after the phase, because ShowBankerSelectCard clears the rows.
    m_enemyGroup->ShowCards({}, scene.cbBankerCardCount);
}

// The dealer fidgets now and then: each frame draws a rest of 30 to 59 s anew, and it fidgets once the last one is that
// long ago. The first rest counts from the start of the game clock.
Routine UIGameSDB::AniCotrall() {
    constexpr int kShortestRest = 30, kLongestRest = 59;
    double last = 0;
    for (;;) {
        co_await NextFrame();
        const int rest = Random::Shared().Range(kShortestRest, kLongestRest + 1);
        // In the first second after 30 s, one draw in thirty lets it through. As there is a draw
        // each frame, the pauses end up close to 30 s and seldom get near 59.
        if (Time::Now() - last < rest) continue;
        m_Ani->Play(Random::Shared().Chance(0.5) ? "Take1" : "Take2", 0);
        last = Time::Now();
    }
}

// Turns the card buttons off in each phase, so a handler that wants them has to turn them on after
// this call.
void UIGameSDB::ShowPhase(const char* hint, const char* name, int seconds, bool isBetting) {
    m_speakWord->SetText(hint);
    m_clockWord->SetText(name);
    m_chouMa->SetActive(isBetting);
    m_cardButtons->SetActive(false);
    // Set before the countdown starts, since the tick handler compares against it.
    m_clockFrom = seconds;
    SetCountDown(seconds, isBetting);
}

void UIGameSDB::ShowIdleState(int seconds) {
    ShowPhase("等待开始", "空闲时间", seconds);
    CloseResult();
    m_enemyGroup->Clear();
    m_playerGroup->Clear();
    m_playerBet->GetNode().Parent()->SetActive(false);
    m_contintBet->SetText("连庄次数0");
    m_allBet->SetText("0");
}

// Opens the chips through ShowPhase and then narrows them to what the player and the banker can
// cover.
void UIGameSDB::ShowBetState(int seconds) {
    ShowPhase("请开始下注", "开始下注", seconds, true);
    AnnounceBetting();
    m_chouMaEffect->SetActive(false);
    m_allBet->SetText("0");
    // The limits below need a banker's gold, so a vacant bank ends here.
    if (!m_bankerInfo) return ShowVacantBank();
    ShowBankerGold(m_bankerInfo->LScore());
    ShowBankerCover();
}

// Needs a known banker, as Cap reads his gold unchecked.
void UIGameSDB::ShowBankerCover() {
    m_remainBet->SetNumber(Cap());
    ShowChouMaBtn();
}

// Clears both rows, so the first cards must be dealt after this call and not before.
void UIGameSDB::ShowBankerSelectCard(int seconds) {
    ShowPhase("等待庄家选牌", "庄家选牌", seconds);
    WindowMgr::ShowSimpleMsg("结束下注");
    AudioMgr::Play("Common/EndBets");
    m_enemyGroup->Clear();
    m_playerGroup->Clear();
}

void UIGameSDB::ShowPlayerSelectCard(int seconds) {
    ShowPhase("等待闲家选牌", "闲家选牌", seconds);
    m_playerGroup->HidePoints();
}

void UIGameSDB::ShowClearingState(int seconds) {
    ShowPhase("本局结束了", "游戏结算", seconds);
    m_remainBet->SetText("0");
}

// The banker's gold has to cover the bets three times over: 900,000 lets the table lay 300,000.
// The caller must make sure that a banker is known.
int64_t UIGameSDB::Cap() const {
    return m_bankerInfo->LScore() / kBankerCover;
}

// Goes by the smaller of the own gold and the banker's cover: 500,000 in gold against a cover of
// 300,000 leaves chips up to 300,000. It can hide the chip row but never shows it, so the caller
// has to show the row first.
void UIGameSDB::ShowChouMaBtn() {
    const int64_t limit = std::min(OwnGold(), Cap());
    if (limit < moneyNum.front()) return m_chouMa->SetActive(false);
    for (size_t chip = 0; chip < moneyNum.size(); ++chip) m_chips.at(chip)->SetInteractable(moneyNum[chip] <= limit);
}

// The chip just played goes up in sparks when the gold that is left no longer covers it.
void UIGameSDB::ChouMaEffect() {
    const int64_t left = SubtractMoney(OwnGold(), m_ownJettonScore);
    if (left < moneyNum.front()) return m_chouMa->SetActive(false);
    if (left >= moneyNum.at(m_curNum)) return;
    Button& chip = *m_chips.at(m_curNum);
    chip.SetActive(false);
    m_chouMaEffect->SetLocalPosition(chip.GetNode().LocalPosition());
    // Switching it off and on again restarts the sparks when an earlier burst has left the node
    // on.
    m_chouMaEffect->SetActive(false);
    m_chouMaEffect->SetActive(true);
}

// Undoes what the betting left behind, including chips that ChouMaEffect has hidden. The total on
// the table keeps its text.
void UIGameSDB::ClearBets() {
    for (const auto& chip : m_chips) chip->SetActive(true);
    m_chouMaLine->SetActive(false);
    m_coins->ReleaseAll();
    SmaleGameEffectControl::ClearEffectPool();
    m_allJettonScore = m_ownJettonScore = 0;
    m_isOnBet = false;
}

void UIGameSDB::ShowRank(int place) {
    m_rank->SetText(fmt::format("{}/{}", place, m_applyBankerCount));
}

void UIGameSDB::RequestOnBet(int chip) {
    // Kept until the server confirms the bet, when ChouMaEffect checks whether this chip can still
    // be paid for.
    m_curNum = chip;
    m_chouMaLine->SetActive(true);
    m_chouMaLine->SetLocalPosition(m_chips.at(chip)->GetNode().LocalPosition());
    SendBet({.lJettonScore = moneyNum.at(chip)});
}

void UIGameSDB::BetXUYA() {
    // No amount is given; the flag alone asks for the last bets again.
    SendBet({.isContinuePlaceJetton = 1});
}

void UIGameSDB::TogglePanel(std::string name) {
    const Handle<Node> panel = GetNode().Find(name);
    panel->SetActive(!panel->IsActiveSelf());
}

// The last result is booked first, because the check below must see the gold with that result in
// it.
void UIGameSDB::OnFreeBack(const CMD_S_GameFree& free) {
    DelayShowScore();
    ShowIdleState(free.cbTimeLeave);
    m_isOnBet = false;
    if (OwnGold() >= moneyNum.front()) return;
    ExitGame();
    WindowMgr::ShowSimpleMsg("金币不足，自动退出房间");
}

// The betting step still sees the banker known so far; a chair without a player leaves that banker known.
void UIGameSDB::OnBeginGame(const CMD_S_GameStart& start) {
    // Comes before the betting state, which limits the chips by the own gold.
    DelayShowScore();
    m_enemyGroup->Clear();
    m_playerGroup->Clear();
    ShowBetState(start.cbTimeLeave);
    ShowBankerGold(start.lBankerScore);
    const Handle<BankerPlayer> banker = PlayerAt(start.wBankerUser);
    if (!banker) {
        ShowVacantBank();
        // ShowBetState has turned the chips on, and there is no banker to bet against.
        m_chouMa->SetActive(false);
    } else if (banker->IsSelf()) {
        m_bankerInfo = banker;
        m_chouMa->SetActive(false);
    } else {
        // A banker who came without notice is the one whose cover counts.
        ShowBanker(banker);
        m_chouMaEffect->SetActive(false);
        // Shown before the cover is worked out, since ShowChouMaBtn may hide the row again.
        m_chouMa->SetActive(true);
        ShowBankerCover();
    }
    // Stays off until a first card arrives for the own player.
    m_isOnBet = false;
}

void UIGameSDB::OnBet(const CMD_S_PlaceJetton& bet) {
    const int64_t amount = bet.lJettonScore;
    const std::optional<int> seat = SeatOf(bet.wChairID);
    // Someone without a seat has no side, so chance picks one.
    const bool isLeft = seat ? *seat < kLeftSeats : Random::Shared().Chance(0.5);
    FlyBet(bet.wChairID, isLeft ? kLeftCoins : kRightCoins, CoinsFor(amount), amount);
    const bool isOwn = IsOwnChair(bet.wChairID) && amount != 0;
    // Another player's bet passes the own stake on unchanged. A bet of 0 never counts as an own
    // one.
    ShowLaidBets(AddMoney(m_allJettonScore, amount), isOwn ? AddMoney(m_ownJettonScore, amount) : m_ownJettonScore);
    if (!isOwn) return;

    FlyOwnBet(kOwnCoins, CoinsFor(amount), amount);
    // Comes after ShowLaidBets, which stores the stake that this subtracts.
    ChouMaEffect();
}

// What this round's bets come to, on the table and of the own player, and what the banker can still take.
void UIGameSDB::ShowLaidBets(int64_t all, int64_t own) {
    m_allJettonScore = all;
    m_allBet->SetNumber(all);
    // With a cover of 300,000 and 120,000 laid, 180,000 is left.
    if (m_bankerInfo) m_remainBet->SetText(GameUtils::MoneyToNum(SubtractMoney(Cap(), all)));
    // Without an own stake, its plate and the shown gold stay as they are.
    if (own == 0) return;
    m_ownJettonScore = own;
    m_playerBet->GetNode().Parent()->SetActive(true);
    m_playerBet->SetNumber(own);
    // The whole stake is taken off each time, because OwnGold does not fall until the result is
    // booked.
    ShowOwnGold(SubtractMoney(OwnGold(), own));
}

void UIGameSDB::OnJettonFail(const hundred::CMD_S_PlaceJettonFail& refusal) {
    // Other reasons for a refusal pass without a message here.
    if (refusal.bFailType != hundred::Fail_Limit_P) return;
    WindowMgr::ShowMessageBox("超过个人上限", {.key = "OnJettonFail"});
    m_chouMa->SetActive(false);
}

// The flight and the row run side by side: the animation moves a card across the table while the
// row waits some frames to show its own.
void UIGameSDB::DealTo(CardRow& row, uint8_t card, const char* flight) {
    m_Card->Play(flight, 0);
    row.Deal(card);
}

void UIGameSDB::On_BANKER_SendDiPai(const CMD_S_BackCard& first) {
    ShowBankerSelectCard(first.cbTimeLeave);
    DealTo(*m_enemyGroup, kCardBack, kToBanker);
    // Without a card the own player is not in this round, so the buttons stay off in the players'
    // turn too.
    if (first.cbCard == 0) return;
    m_isOnBet = true;
    // The own hand goes to the player's row even when the own player is the banker; only the
    // flight differs.
    DealTo(*m_playerGroup, first.cbCard, IsOwnBank() ? kToBanker : kToPlayer);
    m_cardButtons->SetActive(IsOwnBank());
}

void UIGameSDB::OnSendDiPai(const CMD_S_SenceCustom& turn) {
    ShowPlayerSelectCard(turn.cbTimeLeave);
    // The own banker had his turn in the phase before, and someone without a card has nothing to
    // decide.
    m_cardButtons->SetActive(m_isOnBet && !IsOwnBank());
}

// The two tests are independent: a draw by the banker's chair that also carries a card adds a back
// to one row and the face to the other.
void UIGameSDB::OnGetCard(const CMD_S_GetCard& drawn) {
    if (IsBankerChair(drawn.wChairID)) DealTo(*m_enemyGroup, kCardBack, kToBanker);
    if (drawn.cbCard != 0) DealTo(*m_playerGroup, drawn.cbCard, kToPlayer);
}

void UIGameSDB::OnStopCard(const CMD_S_StopCard& stop) {
    if (stop.cbCount == 0) return;
    m_cardButtons->SetActive(false);
    // Cards still in flight are shown now, so that the points do not appear beside an incomplete
    // hand.
    m_playerGroup->ShowDealt(stop.cbCount);
    m_playerGroup->ShowPoints(HandValue{stop.cbCount, stop.cbPoint}.TablePicture(false));
}

void UIGameSDB::OnGameOver(const CMD_S_GameEnd& end) {
    // A result still waiting from the round before has to be booked before m_gameEnd is
    // overwritten below.
    DelayShowScore();
    ClearBets();
    m_allBet->SetNumber(end.lAllJettonScore);
    CloseResult();
    const auto result = WindowMgr::CreateUIByArchive<UIResult>(kFolder + "UIResult", false);
    if (result) {
        result->SetData(end, UserData::Instance().GlobalUserData.szNickName,
                        m_bankerInfo ? m_bankerInfo->NickName() : "");
    }
    m_result = result;
    ShowClearingState(end.cbTimeLeave);

    m_gameEnd = end;
    // Waits 2 s, while the cards and points below show at once.
    m_scoreLater = Delay(kScoreAfter, {this, &UIGameSDB::DelayShowScore});
    m_enemyGroup->ShowCards(end.cbTableCardArray, end.cbBankerCardCount);
    m_enemyGroup->ShowPoints(HandValue{end.cbBankerCardCount, end.cbBankerCardPoint}.TablePicture(true));
    m_playerGroup->ShowCards(end.cbUserCardArray, end.cbUserCardCount);
    // Without own cards there are no points to show; ShowCards has already cleared the row.
    if (end.cbUserCardCount == 0) return;
    m_playerGroup->ShowPoints(HandValue{end.cbUserCardCount, end.cbUserCardPoint}.TablePicture(false));
}

// Books the last result, once. A phase that comes sooner than the delay calls it too, so that no result is lost.
void UIGameSDB::DelayShowScore() {
    m_scoreLater.Stop();
    // Taking the result out of m_gameEnd makes a second call do nothing, whether it comes from the
    // timer or from a new phase.
    const std::optional<CMD_S_GameEnd> end = std::exchange(m_gameEnd, std::nullopt);
    if (!end) return;
    m_ScoreAni->SetText(fmt::format("{}", end->lUserScore));
    m_ScoreAni->GetComponent<Animator>()->Play("m_Score", 0);
    m_contintBet->SetText(fmt::format("连庄次数{}", end->nBankerTime));
    // A banker at 900,000 who lost 50,000 is shown with 850,000.
    if (m_bankerInfo) ShowBankerGold(AddMoney(m_bankerInfo->LScore(), end->lBankerScore));
    UserData::Instance().SetUserScore(AddMoney(OwnGold(), end->lUserScore));
    if (OwnGold() >= 0) ShowOwnGold(OwnGold());
}

// A sitting banker may still be on the list, but is not counted as waiting.
void UIGameSDB::OnApplyBanker(const CMD_S_ApplyBanker& apply) {
    if (!IsBankerChair(apply.wApplyUser)) ++m_applyBankerCount;
    m_applyBankerList.Add(apply.wApplyUser);
    if (IsOwnChair(apply.wApplyUser)) {
        // The newcomer stands at the end, so the length of the queue is the own place.
        m_applyPlayIndex = m_applyBankerCount;
        ShowQueueToast("申请上庄，请排队等待");
        SetQueued(true);
    }
    ShowRank(m_applyPlayIndex);
}

void UIGameSDB::OnCancelBanker(const hundred::CMD_S_CancelBanker& cancel) {
    const uint16_t chair = cancel.wCancelApplyUserChairID;
    if (!LeaveQueue(chair)) return;
    // The sitting banker was not counted as waiting, so his leaving does not shorten the queue.
    if (!IsBankerChair(chair)) CountDown(m_applyBankerCount);
    if (IsOwnChair(chair)) ShowQueueToast("下庄成功");
    ShowRank(m_applyPlayIndex);
}

void UIGameSDB::OnChangeBanker(const hundred::CMD_S_ChangeBanker& change) {
    // The last result is the old banker's.
    DelayShowScore();
    ShowBankerGold(change.lBankerScore);
    ShowBankerHead(true);
    FadeInBankerHead();
    // The new banker no longer waits, so the queue is one shorter.
    CountDown(m_applyBankerCount);
    const Handle<BankerPlayer> banker = PlayerAt(change.wBankerUser);
    if (IsOwnChair(change.wBankerUser)) {
        ShowBanker(banker);
        SetQueued(true);
        return ShowRank(m_applyBankerCount);
    }
    // One who still waits keeps the button that leaves the queue.
    const bool waits = IsOwnChairListed();
    // The queue has moved up, and the own place with it.
    if (waits) CountDown(m_applyPlayIndex);
    SetQueued(waits);
    // Whoever is not waiting is shown the end of the queue.
    ShowRank(waits ? m_applyPlayIndex : m_applyBankerCount);
    if (banker) {
        ShowBanker(banker);
    } else {
        ShowVacantBank();
    }
}

}  // namespace tidehall
