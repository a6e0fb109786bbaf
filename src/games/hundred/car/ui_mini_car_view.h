// The car race's window: it adds the wheel with its lights and the strip of past results to the common table.
#pragma once

#include "engine/ui/list_view.h"
#include "games/hundred/common/hundred_view.h"

namespace tidehall {

class Animator;

class UIMiniCarView : public HundredView {
    COMPONENT(UIMiniCarView)

public:
    // Runs the light to a slot of the wheel, and pays. The next phase cuts it short.
    void SetGameEnd(int slot, const RoundResult& result);
    // The winning slots, the oldest first.
    void UpdateGameData(const std::vector<int>& slots);
    void ShowNewBanker() { ShowBanner(kBankerBanner); }

private:
    void ShowBanner(Banner banner) override;
    void ResetRound() override;
    void Celebrate(int place, int64_t amount, float delay) override;
    void OnBettingTick(int secondsLeft) override;

    Routine GameAnim(int slot, RoundResult result);

    // One light for each slot of the wheel.
    std::vector<Handle<Animator>> m_logButtonAnim;
    Handle<ListView> m_gameRecordViewList;
};

// One past result: the emblem of its slot.
class UIMiniCarGameData : public ListItem<int> {
    COMPONENT(UIMiniCarGameData)

private:
    void OnRenderer() override;

    Handle<Image> m_icon;
};

}  // namespace tidehall
