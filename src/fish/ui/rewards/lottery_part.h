// The side panel that shows how far the reward-fish lottery is, and opens its window.
#pragma once

#include "fish/ui/hud/side_panel.h"

namespace tidehall {

class Button;
class Image;
class ProgressBar;

class LotteryPart : public SidePanel {
    COMPONENT(LotteryPart)

public:
    // The reward fish that the HUD counts up to, whatever the room asks for a draw.
    static constexpr int kFishForLottery = 5;

    void UpdateData() override;
    Handle<Button> OpenLotteryUI() const { return m_openLotteryUI; }

private:
    void OnOpenLottery();

    Handle<ProgressBar> m_fishPro, m_awardPoolPro;
    Handle<Image> m_poolWord;
    Handle<Button> m_openLotteryUI;
    Handle<Node> m_effect;
};

}  // namespace tidehall
