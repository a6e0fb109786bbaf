// The chips to choose from, and the button that repeats the last round's bets.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tidehall {

class Button;

class ChipBar : public Component {
    COMPONENT(ChipBar)

public:
    // Fades in, but goes at once.
    void Show(bool show);
    void ShowPledgeButton(size_t chip, bool usable);
    void SetContinueButton(bool usable);
    int Selected() const { return m_selected; }

private:
    void OnCreate() override { SetSelectHighlight(m_selected); }
    void SetSelectHighlight(int chip);

    std::vector<Handle<Button>> m_userPledgeButton;
    Handle<Node> m_userSelectHighlight;
    Handle<Button> m_continueButton;

    int m_selected = 0;
};

}  // namespace tidehall
