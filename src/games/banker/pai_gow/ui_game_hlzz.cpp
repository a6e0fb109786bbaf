/*
 * Drives the pai-gow table from the server's messages. On entry the scene message restores the
 * phase that is running; after that the rounds go from free to betting to clearing, each with its
 * own caption, countdown and rule on whether bets are allowed. Bets are added up by area when the
 * server reports them, not when they are asked for. At the end of a round the new balances are
 * booked at once but shown late, so that they do not give away the result before the tiles are
 * turned.
 */
#include "games/banker/pai_gow/ui_game_hlzz.h"

#include <fmt/core.h>

#include "app/account/user_data.h"
#include "base/checked.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/utils/money_text.h"
#include "framework/windows/window_mgr.h"
#include "games/banker/pai_gow/pai_gow_dealer.h"
#include "games/banker/pai_gow/pai_gow_windows.h"
#include "games/table/ui_mnni_goldlist_view.h"

namespace tidehall {

using namespace hlzz;
using GameUtils::MoneyToNum;

namespace {

const std::string kFolder = "Assets/MiniGame/MinGame_HLZZ/";
// A bet of 10,000 flies as one coin, and one of 10,001 as two.
constexpr int64_t kMostForOneCoin = 10'000;
// Seconds from the first tile's turning, not from the end-of-round message.
constexpr float kBalancesAfterReveal = 11;

// An amount of 0 hides the whole plate, so an area without bets shows no figure.
void ShowAmount(Text& text, int64_t amount) {
    text.SetText(MoneyToNum(amount));
    text.GetNode().Parent()->SetActive(amount != 0);
}

}  // namespace

DEFINE_COMPONENT(UIGameHLZZ, BankerView, m_dealer, m_stateText, m_maskImage, m_SelectQuan, m_areaTotal, m_areaOwn,
                 SelectJetton, SelectAre, OnClickXUYA, OpenRecord, OpenWindow)

void UIGameHLZZ::ShowSceneBanker(const auto& scene) {
    const bool isHouse = scene.bEnableSysBanker == 1;
    ShowBanker(isHouse ? nullptr : PlayerAt(scene.wBankerUser), isHouse ? kSystemBanker : kNoBanker);
    ShowBankerGold(scene.lBankerScore);
    ShowBankerRounds(scene.cbBankerTime);
}

// Restores the table first and listens afterwards. Betting and clearing share one scene layout, so
// the status has to tell them apart; with any other status the table keeps its initial look.
void UIGameHLZZ::InitHall(uint8_t status, ByteView scene) {
    ShowRank(false);
    if (status == hundred::GAME_SCENE_FREE) {
        const auto free = Deserialize<CMD_S_StatusFree>(scene);
        ShowIdleState(free.cbTimeLeave);
        ShowSceneBanker(free);
    } else if (status == hundred::GAME_SCENE_PLACE_JETTON || status == hundred::GAME_SCENE_GAME_END) {
        RebuildPlay(Deserialize<CMD_S_StatusPlay>(scene), status == hundred::GAME_SCENE_PLACE_JETTON);
    }

    ListenAtTable(this, hundred::SUB_S_GAME_FREE, &UIGameHLZZ::OnFreeBack);
    ListenAtTable(this, hundred::SUB_S_GAME_START, &UIGameHLZZ::OnBeginGame);
    ListenAtTable(this, hundred::SUB_S_PLACE_JETTON, &UIGameHLZZ::OnBet);
    ListenAtTable(this, hundred::SUB_S_GAME_END, &UIGameHLZZ::OnGameOver);
    ListenAtTable(this, hundred::SUB_S_APPLY_BANKER, &UIGameHLZZ::OnApplyBanker);
    ListenAtTable(this, hundred::SUB_S_CHANGE_BANKER, &UIGameHLZZ::OnChangeBanker);
    ListenAtTable(this, hundred::SUB_S_CANCEL_BANKER, &UIGameHLZZ::OnCancelBanker);
    ListenAtTable(this, SUB_S_SEND_RECORD,
                  [this](const tagServerGameRecord& round) { m_gameEndDataList.push_back(round); });
    ListenAtTable(this, SUB_S_OCCUPYSEAT, &UIGameHLZZ::OnZhanWei);
    ListenAtTable(this, SUB_S_UPDATE_OCCUPYSEAT, &UIGameHLZZ::OnUpdateOccupyset);
}

void UIGameHLZZ::ShowQueueToast(std::string_view text) {
    WindowMgr::ShowSimpleMsg(text, 1);
}

// The sums are set before ShowSums draws them. What follows the betting state corrects it: that
// state opens the bets and offers chips for the full gold, without regard to stakes laid before
// the player came in.
void UIGameHLZZ::RebuildPlay(const CMD_S_StatusPlay& scene, bool isBetting) {
    ShowSceneBanker(scene);
    m_jettonCount = scene.lAllJettonScore;
    m_ownJettonCount = scene.lUserJettonScore;
    ShowSums();
    if (!isBetting) return ShowClearingState(scene.cbTimeLeave);
    ShowBetState(scene.cbTimeLeave);
    // The own gold still includes this round's stakes. With 50,000 in gold and 20,000 laid, 30,000
    // is left to bet with.
    const int64_t free = SubtractMoney(OwnGold(), SumMoney(m_ownJettonCount));
    ShowOwnGold(free);
    ShowChouMaBtn(free);
    if (scene.bEnableSysBanker == 1) {
        m_remainBet->SetText("0");
    } else if (scene.wBankerUser == INVALID_CHAIR) {
        // Without a banker there is nobody to bet against. This has to come after ShowBetState,
        // which allows bets.
        AllowBets(false);
    }
}

void UIGameHLZZ::ShowCaption(const char* picture) {
    m_stateText->Load(fmt::format("{}Res/UI/HLZZ/HLZZHall/text_{}.png", kFolder, picture));
}

void UIGameHLZZ::AllowBets(bool allowed) {
    m_chouMa->SetActive(allowed);
    m_maskImage->SetActive(!allowed);
}

// Resets the table between rounds, including both sets of sums that OnBet adds to.
void UIGameHLZZ::ShowIdleState(int seconds) {
    CloseResult();
    AllowBets(false);
    SetCountDown(seconds, false);
    ShowCaption("kongxian");
    m_dealer->Clear();
    m_coins->ReleaseAll();
    m_jettonCount = m_ownJettonCount = {};
    ShowSums();
    // ShowSums has just written figures into these two texts, so they are blanked after it.
    m_allBet->SetText("");
    m_remainBet->SetText("");
}

// Bets are allowed first, because ShowChouMaBtn may forbid them again when the gold is too low.
// The chip is selected before that call too, since it checks the selection against the gold.
void UIGameHLZZ::ShowBetState(int seconds) {
    AllowBets(true);
    AnnounceBetting();
    SelectJetton(0);
    ShowChouMaBtn(OwnGold());
    SetCountDown(seconds, true);
    ShowCaption("xiazhu");
}

void UIGameHLZZ::ShowClearingState(int seconds) {
    AllowBets(false);
    SetCountDown(seconds, false);
    ShowCaption("jiesuan");
}

// A selection that the gold no longer exceeds steps down by one chip, and no further.
void UIGameHLZZ::ShowChouMaBtn(int64_t gold) {
    for (size_t chip = 0; chip < moneyNum.size(); ++chip) m_chips.at(chip)->SetInteractable(moneyNum[chip] <= gold);
    if (gold < moneyNum.front()) AllowBets(false);
    if (moneyNum[m_selectedChip] < gold) return;
    if (m_selectedChip == 0) return m_chouMa->SetActive(false);
    SelectJetton(m_selectedChip - 1);
}

// The checked access to m_jettonCount also covers the unchecked one to m_ownJettonCount, as both
// have the same length.
void UIGameHLZZ::ShowSums() {
    for (size_t area = 0; area < m_areaTotal.size(); ++area) {
        ShowAmount(*m_areaTotal[area], m_jettonCount.at(area));
        ShowAmount(*m_areaOwn.at(area), m_ownJettonCount[area]);
    }
    const int64_t total = SumMoney(m_jettonCount);
    m_allBet->SetText(MoneyToNum(total));
    // What the banker can still cover, never below 0: with 500,000 in gold and 620,000 laid it
    // shows 0. While no banker is known the old text stays.
    if (m_bankerInfo)
        m_remainBet->SetText(MoneyToNum(std::max<int64_t>(SubtractMoney(m_bankerInfo->LScore(), total), 0)));
}

void UIGameHLZZ::ShowBankerRounds(int rounds) {
    m_contintBet->SetText(fmt::format("   {}", rounds));
}

void UIGameHLZZ::ShowBalances() {
    // The flag is cleared as it is read, so whichever comes first, the timer or the free phase,
    // shows the balances and the other does nothing.
    if (!std::exchange(m_balancesDue, false)) return;
    ShowOwnGold(OwnGold());
    ShowBankerGold(m_bankerGameOverScore);
}

void UIGameHLZZ::ShowRank(bool ownPlace) {
    m_rank->SetText(ownPlace ? fmt::format("你的排名：{}", m_applyPlayIndex)
                             : fmt::format("上庄人数：{}", m_applyBankerCount));
}

void UIGameHLZZ::SelectJetton(int index) {
    m_selectedChip = index;
    m_SelectQuan->SetLocalPosition(m_chips.at(index)->GetNode().LocalPosition());
}

// Only asks the server. The coins fly and the sums grow when OnBet hears of the bet.
void UIGameHLZZ::SelectAre(uint8_t area) {
    const int64_t chip = moneyNum.at(m_selectedChip);
    if (OwnGold() < chip) {
        WindowMgr::ShowMessageBox("您的金币不足", {.key = "tishi"});
    } else {
        Send(SocketType_Room, MDM_GF_GAME, hundred::SUB_C_PLACE_JETTON, CMD_C_PlaceJetton{{}, area, chip}, Hint::Yes);
    }
}

void UIGameHLZZ::OnClickXUYA() {
    // Without an own player record there is no chair to send.
    if (!My()) return;
    const CMD_C_UserContinueBet repeat{.wChairId = static_cast<uint16_t>(My()->ChairId())};
    Send(SocketType_Room, MDM_GF_GAME, SUB_C_CONTINUEBET, repeat, Hint::Yes);
}

void UIGameHLZZ::OpenRecord() {
    if (const auto record = WindowMgr::CreateUIByArchive<UIHLZZRecord>(kFolder + "UIHLZZRecord")) {
        // The window gets a copy, so rounds that are recorded while it is open do not change it.
        record->SetData(m_gameEndDataList);
    }
}

void UIGameHLZZ::OpenWindow(std::string name) {
    WindowMgr::CreateUIByArchive(kFolder + name);
}

// The balances of the last round come first, in case their delay has not run out yet.
void UIGameHLZZ::OnFreeBack(const CMD_S_GameFree& free) {
    ShowBalances();
    ShowIdleState(free.cbTimeLeave);
    ShowBankerRounds(free.nBankerTime);
    StartRoutine(AfterFreeBegins());
}

// A step-down is asked for again in every free phase until the server grants it.
Routine UIGameHLZZ::AfterFreeBegins() {
    co_await Seconds(0.3f);
    if (m_isCancelBanker) SendBare(hundred::SUB_C_CANCEL_BANKER);
    if (OwnGold() < moneyNum.front()) ExitGame();
}

void UIGameHLZZ::OnBeginGame(const CMD_S_GameStart& start) {
    StopAllRoutines();
    m_dealer->Clear();
    // The start message brings both balances, so any still due from the last round are dropped. A
    // timer that is still running then finds nothing to show.
    m_balancesDue = false;
    ShowOwnGold(start.lUserScore);
    ShowBankerGold(start.lBankerScore);
    ShowBetState(start.cbTimeLeave);
    if (const auto banker = PlayerAt(start.wBankerUser)) ShowBanker(banker);
    // Has to follow ShowBetState, which allows bets. The banker may not bet against himself, and
    // with no banker nobody may bet.
    if (start.wBankerUser == INVALID_CHAIR || IsOwnChair(start.wBankerUser)) AllowBets(false);
}

void UIGameHLZZ::OnBet(const CMD_S_PlaceJetton& bet) {
    const int area = bet.cbJettonArea;
    // The area comes from the message and is used as an index below, so an unknown one is dropped
    // whole.
    if (!HasIndex(m_jettonCount, area)) return;
    const bool isOwn = IsOwnChair(bet.wChairID);
    const int coins = bet.lJettonScore <= kMostForOneCoin ? 1 : 2;
    if (isOwn) FlyOwnBet(area, coins, bet.lJettonScore);
    FlyBet(bet.wChairID, area, coins, bet.lJettonScore);

    m_jettonCount[area] = AddMoney(m_jettonCount[area], bet.lJettonScore);
    if (isOwn) {
        m_ownJettonCount[area] = AddMoney(m_ownJettonCount[area], bet.lJettonScore);
        // Worked out anew from all own stakes, not from the last shown figure, since OwnGold stays
        // as it was until the round ends.
        const int64_t free = SubtractMoney(OwnGold(), SumMoney(m_ownJettonCount));
        ShowOwnGold(free);
        ShowChouMaBtn(free);
    }
    ShowSums();
}

// Notes the balance that the banker will be shown with, and gives the banker's name.
std::string UIGameHLZZ::BookBanker(const CMD_S_GameEnd& end) {
    if (!IsOwnChair(end.wCurrentBanker)) ShowBankerHead(end.wCurrentBanker != INVALID_CHAIR);
    if (end.wCurrentBanker == INVALID_CHAIR) return kNoBanker;
    const Handle<BankerPlayer> banker = PlayerAt(end.wCurrentBanker);
    // A chair whose player is not known here gives an empty name and leaves the noted balance
    // alone.
    if (!banker) return {};
    if (banker->IsSelf()) {
        // The own record has had its push already.
        m_bankerInfo = banker;
        m_bankerGameOverScore = banker->LScore();
    } else if (m_bankerInfo) {
        // Another player's record does not hold this result yet: 200,000 with a score of -30,000
        // is noted as 170,000.
        m_bankerGameOverScore = AddMoney(m_bankerInfo->LScore(), end.lBankerScore);
    }
    return banker->NickName();
}

// Books the result at once and starts the dealer. The balances on screen wait for the dealer's
// callback and then for the delay.
void UIGameHLZZ::OnGameOver(const CMD_S_GameEnd& end) {
    ShowClearingState(end.cbTimeLeave);
    const std::string bankerName = BookBanker(end);
    CloseResult();
    const auto result = WindowMgr::CreateUIByArchive<UIHLZZResult>(kFolder + "UIHLZZResult", false);
    if (result) result->SetData(end, UserData::Instance().GlobalUserData.szNickName, bankerName);
    m_result = result;

    ShowBankerRounds(end.nBankerTime);
    UserData::Instance().SetUserScore(AddMoney(OwnGold(), end.lUserScore));
    m_balancesDue = true;
    // A timer left from the last round would find the flag set again and show the new balances
    // before the tiles are turned.
    m_balancesLater.Stop();
    m_dealer->Play(end.cbTableCardArray, end.bcFirstCard,
                   {this, [this] {
                        m_balancesLater = Delay(kBalancesAfterReveal, {this, &UIGameHLZZ::ShowBalances});
                    }});
}

void UIGameHLZZ::OnApplyBanker(const CMD_S_ApplyBanker& apply) {
    m_applyBankerCount = apply.cbApplyCnt;
    m_applyBankerList.Add(apply.wApplyUser);
    if (IsOwnChair(apply.wApplyUser)) {
        // Whoever has just applied is last, so the new length of the queue is also the own place.
        m_applyPlayIndex = apply.cbApplyCnt;
        ShowQueueToast("申请上庄，请排队等待");
        SetQueued(true);
        ShowRank(true);
    } else if (!IsOwnChairListed()) {
        ShowRank(false);
    }
}

void UIGameHLZZ::OnCancelBanker(const CMD_S_CancelBanker& cancel) {
    if (!LeaveQueue(cancel.wCancelUserChairId)) return;
    m_applyBankerCount = cancel.cbApplyCnt;
    ShowRank(IsOwnChairListed());
}

// A chair that is taken but whose player is not known here leaves the banker's display as it is.
void UIGameHLZZ::OnChangeBanker(const CMD_S_ChangeBanker& change) {
    // Told as the button stood before the change: a new banker still shows the queue's length.
    const bool wasQueued = m_isQueued;
    CountDown(wasQueued ? m_applyPlayIndex : m_applyBankerCount);
    ShowRank(wasQueued);
    const Handle<BankerPlayer> banker = PlayerAt(change.wBankerUser);
    if (banker || change.wBankerUser == INVALID_CHAIR) {
        ShowBanker(banker);
        FadeInBankerHead();
        // It is newer than the balance that the last round left.
        m_bankerGameOverScore = change.lBankerScore;
        ShowBankerGold(change.lBankerScore);
    }
    if (banker) WindowMgr::ShowSimpleMsg(fmt::format("玩家 {} 上庄", banker->NickName()));
    if (banker && banker->IsSelf()) SetQueued(true);
}

}  // namespace tidehall
