// A seat of the car race. The player may take and leave it, and it marks its occupant's big rounds.
#pragma once

#include "games/hundred/common/ui_mini_niuniu_chair.h"

namespace tidehall {

class UIMiniCarChairs : public UIMiniNiuniuChair {
    COMPONENT(UIMiniCarChairs)

public:
    // One bet passes at most one of the round's thresholds.
    void AddJettonScore(int64_t amount);
    int64_t PlaceJettonScore() const { return m_placeJettonScore; }
    void ClearJettonScore() override;
    void ShakeAnim(float delay);

private:
    void OnOccupantChanged() override;
    void OnClickEvent() override;
    void SendCancelOccupy();

    int m_seat = 0;
    Handle<Node> m_body, m_downArrows, m_EffectPos;

    int64_t m_placeJettonScore = 0;
    size_t m_thresholdsPassed = 0;
};

}  // namespace tidehall
