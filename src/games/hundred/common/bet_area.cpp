/*
 * Draws what the table's view hands over, on one area: open or closed, the two sums, or no text at
 * all.
 */
#include "games/hundred/common/bet_area.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/utils/money_text.h"
#include "games/hundred/common/round_bets.h"

namespace tidehall {

DEFINE_COMPONENT(BetArea, Component, m_allScore, m_userScore, m_openLight, m_winLight)

void BetArea::SetOpen(bool open) {
    // Button and light change together, so an area that looks open is also one that takes a press.
    GetComponent<Button>()->SetInteractable(open);
    m_openLight->SetActive(open);
}

void BetArea::ShowBets(const AreaBets& bets) {
    m_allScore->SetText(GameUtils::MoneyToNum(bets.all));
    m_userScore->SetText(GameUtils::MoneyToNum(bets.own));
}

void BetArea::ClearBets() {
    m_allScore->SetText("");
    m_userScore->SetText("");
}

}  // namespace tidehall
