// One area of the table that takes bets: its two sums, and its lights for open and for won.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class Text;
struct AreaBets;

class BetArea : public Component {
    COMPONENT(BetArea)

public:
    void SetOpen(bool open);
    void ShowWin(bool won) { m_winLight->SetActive(won); }
    void ShowBets(const AreaBets& bets);
    void ClearBets();

private:
    Handle<Text> m_allScore, m_userScore;
    Handle<Node> m_openLight, m_winLight;
};

}  // namespace tidehall
