// Plays out a pai-gow round that the server has decided: the dice, the deal, the reveals and the hands' names.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "net/protocol/games/pai_gow.h"

namespace tidehall {

class Animator;
class Image;

class PaiGowDealer : public Component {
    COMPONENT(PaiGowDealer)

public:
    // `onReveal` is called when the first tile is about to be turned.
    void Play(const hlzz::Hands& hands, uint16_t dice, Callback<> onReveal);
    // Ends whatever is playing and clears the table.
    void Clear();

private:
    Routine SendCardsAnim(Callback<> onReveal);
    Routine RollingDice();
    Routine DrawCards();
    Routine FlashBestHands();
    void MoveCard(int hand, int tile);
    Handle<Image> TileOf(int hand, int tile) const;

    std::vector<Handle<Animator>> m_dice;
    Handle<Node> m_begPos, m_cardType;
    // All by table position. There are two tiles to each.
    std::vector<Handle<Image>> m_tiles, m_handName;
    std::vector<Handle<Animator>> m_fourBigAre;
    // The large tile that is turned over in the middle of the table.
    Handle<Node> m_cardAni;
    Handle<Image> m_cardAniFace;

    hlzz::Hands m_hands{};
    uint16_t m_roll = 0;
};

}  // namespace tidehall
