/*
 * Works out the movement of the ring of cards in numbers alone, without touching a node. Start
 * sets it running at full speed, Step moves it each frame and slows it once the time at full speed
 * is over, and SetDrawn puts the prize on the first card, the one that lands.
 */
#include "hall/commerce/lucky_draw/prize_strip.h"

#include <algorithm>
#include <cmath>

namespace tidehall {
namespace {

constexpr float kFullSpeed = 3000;
constexpr float kFullSpeedTime = 2;
constexpr float kLandingSpeed = 1000;
constexpr float kSlowingPerFrame = 50;
constexpr float kGrowthPerFrame = 0.01f;
// Out of sight: here a card goes round to the other end.
constexpr float kRightEnd = 2 * PrizeStrip::kSpacing;

// A card already at 0 does not count, so a card that stops exactly on the centre is not reported
// again by the next step.
bool Reaches(const PrizeStrip::Card& card, float distance) {
    return card.x < 0 && card.x + distance >= 0;
}

}  // namespace

PrizeStrip::PrizeStrip(size_t cards) : m_cards(cards) {
    // Card 0 starts at 281, card 1 at 0 in the centre, card 2 at -281, and so on to the left.
    for (size_t i = 0; i < cards; ++i) m_cards[i].x = kSpacing * (1 - static_cast<float>(i));
    if (cards > 1) StopOn(m_cards[1]);
}

void PrizeStrip::SetPrizeCount(size_t count) {
    m_prizeCount = count;
    m_dealt = 0;
    for (size_t i = m_drawn ? 1 : 0; i < m_cards.size(); ++i) m_cards[i].prize = DealPrize();
}

void PrizeStrip::Start() {
    m_drawn.reset();
    m_speed = kFullSpeed;
    m_fullSpeedLeft = kFullSpeedTime;
}

void PrizeStrip::SetDrawn(size_t prize) {
    m_drawn = prize;
    m_cards.front().prize = prize;
}

void PrizeStrip::Abort() {
    m_drawn.reset();
    StopOn(*std::ranges::min_element(m_cards, {}, [](const Card& card) { return std::abs(card.x); }));
}

PrizeStrip::Events PrizeStrip::Step(float seconds) {
    if (!IsRunning()) return {};
    if (m_fullSpeedLeft > 0) {
        m_fullSpeedLeft -= seconds;
    } else if (m_speed >= kLandingSpeed) {
        // From 3000 this takes 41 frames: the last step goes from 1000 to 950, and that speed then
        // holds until the landing.
        m_speed -= kSlowingPerFrame;
    }

    // However long the frame, no card goes round and past the centre within it.
    const float distance = std::min(m_speed * seconds, kSpacing);
    if (m_drawn && m_speed <= kLandingSpeed && Reaches(m_cards.front(), distance)) {
        StopOn(m_cards.front());
        return {.landed = true};
    }
    // Has to be asked before Move, as it compares the old positions with the distance to come.
    const bool passes = std::ranges::any_of(m_cards, [distance](const Card& card) { return Reaches(card, distance); });
    Move(distance);
    return {.passedCentre = passes};
}

void PrizeStrip::Move(float distance) {
    for (Card& card : m_cards) {
        card.x += distance;
        if (card.x >= kRightEnd) {
            // Going back by the ring's whole length keeps the spacing and the overshoot: with 6
            // cards, 570 becomes 570 - 1686 = -1116.
            card.x -= kSpacing * static_cast<float>(m_cards.size());
            if (&card != &m_cards.front()) card.prize = DealPrize();
        }
        const float grown = card.scale + (card.x > 0 ? -kGrowthPerFrame : kGrowthPerFrame);
        card.scale = card.x < -kSpacing ? kSmallScale : std::clamp(grown, kSmallScale, kLargeScale);
    }
}

void PrizeStrip::StopOn(const Card& centred) {
    m_speed = 0;
    // The distance is passed by value, so it stays the same while the centred card itself is
    // moved.
    Move(-centred.x);
    for (Card& card : m_cards) card.scale = &card == &centred ? kLargeScale : kSmallScale;
}

// The drawn prize shows on the first card alone, unless it is the only one.
size_t PrizeStrip::DealPrize() {
    if (m_prizeCount == 0) return 0;
    // With 8 prizes and prize 3 drawn, the deal runs 2, 4, 5. With a single prize the skip comes
    // round to it again.
    if (m_dealt % m_prizeCount == m_drawn) ++m_dealt;
    return m_dealt++ % m_prizeCount;
}

}  // namespace tidehall
