// The side panel that offers the next cannon level.
#pragma once

#include "fish/ui/hud/side_panel.h"

namespace tidehall {

class ProgressBar;
class Text;

class GunLevelUpPart : public SidePanel {
    COMPONENT(GunLevelUpPart)

public:
    void UpdateData() override;
    // Slides in when nothing stands in the way of the next level.
    void CheckLevelUp();

private:
    enum class State { DiamondsMissing, Affordable, Highest };

    void OnJieSuo();

    Handle<Text> m_mulNum, m_jinBiNum;
    Handle<ProgressBar> m_jinDu;
    Handle<Node> m_mulNumGO, m_jinBiNumGO, m_lvFull, m_effect, m_Upeffect;

    State m_state = State::Highest;
    // 0 when the player's own level is enough.
    int m_needVip = 0;
};

}  // namespace tidehall
