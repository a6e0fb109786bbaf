// The pai-gow table: its phases, bets and banker queue.
#pragma once

#include "games/banker/common/banker_view.h"
#include "net/protocol/games/pai_gow.h"

namespace tidehall {

class PaiGowDealer;

class UIGameHLZZ : public BankerView {
    COMPONENT(UIGameHLZZ)

private:
    using AreaSums = std::array<int64_t, hlzz::kAreaSlots>;

    void InitHall(uint8_t status, ByteView scene) override;
    void ShowQueueToast(std::string_view text) override;
    void ShowSceneBanker(const auto& scene);
    void RebuildPlay(const hlzz::CMD_S_StatusPlay& scene, bool isBetting);

    void ShowIdleState(int seconds);
    void ShowBetState(int seconds);
    void ShowClearingState(int seconds);
    void ShowCaption(const char* picture);
    void AllowBets(bool allowed);
    void ShowChouMaBtn(int64_t gold);
    void ShowSums();
    void ShowBankerRounds(int rounds);
    void ShowBalances();
    // The own place in the queue, or else the queue's length.
    void ShowRank(bool ownPlace);

    void SelectJetton(int index);
    void SelectAre(uint8_t area);
    void OnClickXUYA();
    void OpenRecord();
    void OpenWindow(std::string name);

    void OnFreeBack(const hlzz::CMD_S_GameFree& free);
    Routine AfterFreeBegins();
    void OnBeginGame(const hlzz::CMD_S_GameStart& start);
    void OnBet(const hlzz::CMD_S_PlaceJetton& bet);
    void OnGameOver(const hlzz::CMD_S_GameEnd& end);
    std::string BookBanker(const hlzz::CMD_S_GameEnd& end);
    void OnApplyBanker(const hlzz::CMD_S_ApplyBanker& apply);
    void OnCancelBanker(const hlzz::CMD_S_CancelBanker& cancel);
    void OnChangeBanker(const hlzz::CMD_S_ChangeBanker& change);

    Handle<PaiGowDealer> m_dealer;
    Handle<Image> m_stateText;
    Handle<Node> m_maskImage, m_SelectQuan;
    // By area: everyone's bets and the own. Each lies in a plate that is shown with it.
    std::vector<Handle<Text>> m_areaTotal, m_areaOwn;

    AreaSums m_jettonCount{}, m_ownJettonCount{};
    int m_selectedChip = 0;
    int64_t m_bankerGameOverScore = 0;
    // Runs from the reveal until the balances are shown; the free phase shows them at once.
    Task m_balancesLater;
    bool m_balancesDue = false;
    std::vector<hlzz::tagServerGameRecord> m_gameEndDataList;
};

}  // namespace tidehall
