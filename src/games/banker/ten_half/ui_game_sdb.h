// The ten-and-a-half table: its phases, bets, cards and banker queue.
#pragma once

#include "games/banker/common/banker_view.h"
#include "net/protocol/games/ten_half.h"

namespace tidehall {

class Animator;
class CardRow;
class SpriteText;

class UIGameSDB : public BankerView {
    COMPONENT(UIGameSDB)

private:
    void InitHall(uint8_t status, ByteView scene) override;
    void ShowQueueToast(std::string_view text) override;
    void RebuildPlay(const sdb::CMD_S_StatusPlay& scene, uint8_t status);
    Routine AniCotrall();

    // Sets the captions and the clock, and puts the chips and the card buttons away.
    void ShowPhase(const char* hint, const char* name, int seconds, bool isBetting = false);
    void ShowIdleState(int seconds);
    void ShowBetState(int seconds);
    void ShowBankerSelectCard(int seconds);
    void ShowPlayerSelectCard(int seconds);
    void ShowClearingState(int seconds);
    void ShowChouMaBtn();
    // What the banker can still take this round, and the chips that it and the own gold allow.
    void ShowBankerCover();
    void ChouMaEffect();
    void ClearBets();
    void ShowRank(int place);
    // A third of the banker's gold.
    int64_t Cap() const;
    bool IsOwnBank() const { return m_bankerInfo && m_bankerInfo->IsSelf(); }
    void DealTo(CardRow& row, uint8_t card, const char* flight);

    void RequestOnBet(int chip);
    void BetXUYA();
    void RequestGetCard() { SendBare(sdb::SUB_C_CONTINUE_CARD); }
    void RequestStopCard() { SendBare(sdb::SUB_C_STOP_CARD); }
    void TogglePanel(std::string name);

    void OnFreeBack(const sdb::CMD_S_GameFree& free);
    void OnBeginGame(const sdb::CMD_S_GameStart& start);
    void OnBet(const sdb::CMD_S_PlaceJetton& bet);
    void ShowLaidBets(int64_t all, int64_t own);
    void OnJettonFail(const hundred::CMD_S_PlaceJettonFail& refusal);
    void On_BANKER_SendDiPai(const sdb::CMD_S_BackCard& first);
    void OnSendDiPai(const sdb::CMD_S_SenceCustom& turn);
    void OnGetCard(const sdb::CMD_S_GetCard& drawn);
    void OnStopCard(const sdb::CMD_S_StopCard& stop);
    void OnGameOver(const sdb::CMD_S_GameEnd& end);
    void DelayShowScore();
    void OnApplyBanker(const sdb::CMD_S_ApplyBanker& apply);
    void OnCancelBanker(const hundred::CMD_S_CancelBanker& cancel);
    void OnChangeBanker(const hundred::CMD_S_ChangeBanker& change);

    Handle<CardRow> m_enemyGroup, m_playerGroup;
    Handle<Animator> m_Card, m_Ani, m_clockAni;
    Handle<Text> m_clockWord, m_speakWord, m_playerBet;
    Handle<SpriteText> m_ScoreAni;
    Handle<Node> m_chouMaLine, m_chouMaEffect, m_cardButtons;

    int64_t m_allJettonScore = 0, m_ownJettonScore = 0;
    int m_curNum = 0;
    // What the clock was started from, and its shaking that waits for less than 3 s to be left.
    int m_clockFrom = 0;
    Task m_hurry;
    // This client holds a hand in the present round.
    bool m_isOnBet = false;
    // A result that has not been booked yet.
    std::optional<sdb::CMD_S_GameEnd> m_gameEnd;
    Task m_scoreLater;
};

}  // namespace tidehall
