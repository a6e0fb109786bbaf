// The niuniu table's window: it adds the cards, the totals line and the history to the common table.
#pragma once

#include "engine/ui/list_view.h"
#include "games/hundred/common/hundred_view.h"
#include "net/protocol/games/niuniu.h"

namespace tidehall {

class NiuniuCards;

class UIMninGameNiuniu : public HundredView {
    COMPONENT(UIMninGameNiuniu)

public:
    void SetCenterData() override;
    void ClearCenterData() override;
    // The free phase of a table just joined: nothing has been dealt, so the deck is not gathered aloud.
    void SetJoinedFreeState(int seconds);
    // Deals, reveals and pays. The next phase cuts it short.
    void SendCards(const niuniu::CMD_S_GameEnd& end);
    // The newest round first.
    void GameRecord(const std::vector<niuniu::tagServerGameRecord>& rounds);

private:
    void ShowBanner(Banner banner) override;
    void ResetRound() override;
    void Celebrate(int place, int64_t amount, float delay) override;
    void OnBettingTick(int secondsLeft) override;
    void OnArea(int area) override;
    void OnPlayerList() override;

    Routine PlayRound(niuniu::Hands hands, niuniu::HandTypes types, RoundResult result);
    void ShowGameRecord() { m_gameRecordView->SetActive(!m_gameRecordView->IsActiveSelf()); }

    Handle<NiuniuCards> m_cards;
    bool m_isJoining = false;
    Handle<Text> m_totalBet, m_openBet;
    Handle<Node> m_gameRecordView;
    Handle<ListView> m_gameRecordViewList;
    std::vector<Handle<Text>> m_gameRecordText;
};

// One past round: which areas won.
class UINiuNiuRecordListData : public ListItem<niuniu::tagServerGameRecord> {
    COMPONENT(UINiuNiuRecordListData)

private:
    void OnRenderer() override;

    std::vector<Handle<Image>> m_imageData;
};

}  // namespace tidehall
