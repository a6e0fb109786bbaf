// The 25 cards of a niuniu round, hand by hand, and the badges that name the hands.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "net/protocol/games/niuniu.h"

namespace tidehall {

class Image;

class NiuniuCards : public Component {
    COMPONENT(NiuniuCards)

public:
    // Back into the deck, out of sight, with the sound of the deck being squared unless `quietly`.
    void ResetCards(bool quietly = false);
    // Face down, one after the other.
    Routine SendCardsAnim();
    // Turns one hand over, and names it.
    Routine DrawCards(int hand, niuniu::Hand cards, niuniu::emCardType type);

private:
    void OnCreate() override;
    void ShowCardsResult(int hand, niuniu::emCardType type);

    // The pattern of a card, lying in the deck. The slots are its siblings.
    Handle<Image> m_card;
    std::vector<Handle<Node>> m_cardsPos;
    Handle<Node> m_cardsListParent;
    std::vector<Handle<Image>> m_cardsResult;

    std::vector<Handle<Image>> m_cards;
};

}  // namespace tidehall
