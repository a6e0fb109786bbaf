// The ring of cards that runs past the lucky draw's window. It starts before the prize is known, and stops with its
// first card, which by then shows the prize, in the centre.
#pragma once

#include <optional>
#include <vector>

namespace tidehall {

class PrizeStrip {
public:
    static constexpr float kSpacing = 281;
    static constexpr float kSmallScale = 0.7f;
    static constexpr float kLargeScale = 0.87f;

    struct Card {
        float x = 0;  // from the centre
        float scale = kSmallScale;
        size_t prize = 0;
    };

    struct Events {
        bool passedCentre = false;
        bool landed = false;
    };

    explicit PrizeStrip(size_t cards = 0);

    const std::vector<Card>& Cards() const { return m_cards; }
    bool IsRunning() const { return m_speed > 0; }

    // Deals the first prizes afresh, sparing the card of a prize that has been drawn.
    void SetPrizeCount(size_t count);
    void Start();
    // Until this is called the strip keeps running.
    void SetDrawn(size_t prize);
    // Stops at once with no prize, on whichever card is nearest.
    void Abort();
    // Once a frame: the slowing and the growth of the cards count frames.
    Events Step(float seconds);

private:
    void Move(float distance);
    void StopOn(const Card& card);
    size_t DealPrize();

    std::vector<Card> m_cards;
    size_t m_prizeCount = 0;
    size_t m_dealt = 0;
    std::optional<size_t> m_drawn;
    float m_speed = 0;
    float m_fullSpeedLeft = 0;
};

}  // namespace tidehall
