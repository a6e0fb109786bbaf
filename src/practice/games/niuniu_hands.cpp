/*
 * Ranks a hand by looking for a bomb, then five courts, then four courts with a ten, and only then
 * for a niu, and turns the type into a payment multiple. The low four bits of a card are its rank.
 */
#include "practice/games/niuniu_hands.h"

#include <algorithm>
#include <optional>

namespace tidehall::practice {

using namespace niuniu;

namespace {

constexpr int kTen = 10;
constexpr int kBombSize = 4;
constexpr int kFirstDoublePoints = 7;

int RankOf(uint8_t card) {
    return card & 0xF;
}

int ValueOf(uint8_t card) {
    return std::min(RankOf(card), kTen);
}

bool IsBomb(const Hand& cards) {
    return std::ranges::any_of(
        cards, [&](uint8_t card) { return std::ranges::count(cards, RankOf(card), RankOf) == kBombSize; });
}

std::optional<Hand> WithNiuFirst(Hand cards) {
    // next_permutation reaches every order only if it starts from the sorted one.
    std::ranges::sort(cards);
    do {
        if ((ValueOf(cards[0]) + ValueOf(cards[1]) + ValueOf(cards[2])) % kTen == 0) return cards;
    } while (std::ranges::next_permutation(cards).found);
    return std::nullopt;
}

}  // namespace

RankedHand RankHand(Hand cards) {
    if (IsBomb(cards)) return {cards, CT_SPECIAL_BOMEBOME};
    const auto courts = std::ranges::count_if(cards, [](uint8_t card) { return RankOf(card) > kTen; });
    if (courts == kHandSize) return {cards, CT_SPECIAL_NIUJING};
    if (courts == kHandSize - 1 && std::ranges::count(cards, kTen, RankOf) == 1) return {cards, CT_SPECIAL_NIUYING};

    const std::optional<Hand> niu = WithNiuFirst(cards);
    if (!niu) return {cards, CT_NONIU};
    // Which niu was found does not matter, as the other two cards give the last digit of the whole
    // sum: values 2, 3, 5, 9 and 8 make 27, so 7 points.
    const int points = (ValueOf((*niu)[3]) + ValueOf((*niu)[4])) % kTen;
    return {*niu, points == 0 ? CT_SPECIAL_NIUNIU : static_cast<emCardType>(CT_NONIU + points)};
}

int MultipleOf(emCardType type) {
    if (type >= CT_SPECIAL_NIUJING) return 5;
    if (type == CT_SPECIAL_NIUYING) return 4;
    if (type == CT_SPECIAL_NIUNIU) return 3;
    return type >= CT_NONIU + kFirstDoublePoints ? 2 : 1;
}

}  // namespace tidehall::practice
