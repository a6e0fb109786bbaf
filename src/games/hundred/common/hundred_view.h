// The window of a hundred-player table, as far as niuniu and the car race have it in common. Its manager drives it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/windows/ui_base.h"
#include "games/hundred/common/hundred_game.h"

namespace tidehall {

class BetArea;
class ChipBar;
class Countdown;
class Image;
class ListView;
class ResultPanel;
class Text;
class UIMiniNiuniuBanker;
class UIMiniNiuniuChair;
class UIMnniGoldlistView;
class UINiuniuWindow;

enum class EViewType { None, Free, DownPour, GameEnd };
enum class BankerButton { Apply, Cancel, StepDown };

// What a round brought.
struct RoundResult {
    int64_t banker = 0;
    int64_t own = 0;
    int64_t jackpot = 0;
};

class HundredView : public UIBase {
    COMPONENT(HundredView)

public:
    // Once, right after the window has opened.
    void Attach(HundredGame& game);

    void SetViewState(EViewType state);
    void ShowCaption(EViewType state);
    // Counts from one less; a time that leaves nothing to count only stops the clock.
    void SetEndTime(int seconds);
    void SetPhase(EViewType state, int seconds);

    // These clear the last round away, wherever its show stands.
    void SetFreeState(int seconds);
    void SetBettingState(int seconds, bool canRepeat);
    void SetEndState(int seconds);

    // These draw what the manager knows.
    virtual void SetCenterData();
    virtual void ClearCenterData();
    void ShowUserData();
    void ShowPlayers();
    void ShowBanker();
    void ShowQueue();

    void SetBankerButton(BankerButton shown);
    // The chip bar does not appear while there is nobody to bet against.
    void ShowPledgeView(bool show);
    void ShowBet(int place, int area, int64_t amount, float delay);

    UIMiniNiuniuChair& Seat(int seat) const { return *m_chariList.at(seat); }
    std::optional<int> SeatOf(const Handle<MiniNiuNiuPlayer>& player) const;

protected:
    enum Banner { kStartBanner, kStopBanner, kBankerBanner };

    // Seconds for the chips' three moves at the end of a round.
    struct PayoutPace {
        float collect;
        float chipGap;
        float giveBack;
        float withoutBanker;
    };

    HundredGame& Game() const { return *m_game; }
    const HundredGame::Table& Table() const { return m_game->GetTable(); }
    Node& PlaceNode(int place) const { return *m_userChair.at(place); }

    // All chips go to the banker, who pays the winning areas double, and that goes to those who bet there.
    // Ends with the result panel.
    Routine Settle(std::vector<int> winningAreas, PayoutPace pace, RoundResult result);

    virtual void ShowBanner(Banner banner) = 0;
    virtual void ResetRound();
    // The big-bet effects for a bet from the own head or from a seat.
    virtual void Celebrate(int place, int64_t amount, float delay) = 0;
    virtual void OnBettingTick(int secondsLeft) = 0;
    virtual void OnArea(int area);
    virtual void OnPlayerList();

    std::vector<Handle<BetArea>> m_areas;
    Handle<ChipBar> m_chipBar;
    Handle<UINiuniuWindow> m_windowCode;

private:
    void PledgeButtonUpdate();
    void OnGoldChange(int64_t gold);
    void OnRepeat();
    void OnApply();
    void OnCancel();
    void OnStepDown();
    void ExitGame();

    Handle<Countdown> m_clock;
    Handle<Text> m_timeImg;
    // For the free, betting and end phases.
    std::vector<std::string> m_captions;
    Handle<Image> m_userHead;
    Handle<Text> m_userName, m_userGold;
    Handle<UIMiniNiuniuBanker> m_bankerDataCode;
    Handle<Node> m_applyButton, m_cancelButton, m_stepDownButton;
    Handle<Text> m_QiangbankerNum;
    std::vector<Handle<UIMiniNiuniuChair>> m_chariList;
    // One node for each Place.
    std::vector<Handle<Node>> m_userChair;
    Handle<UIMnniGoldlistView> m_goldaslIstViewCode;
    Handle<Node> m_playsListView;
    Handle<ListView> m_playsListViewList;
    Handle<ResultPanel> m_gameEndView;

    Handle<HundredGame> m_game;
    EViewType m_viewState = EViewType::None;
};

}  // namespace tidehall
