/*
 * Checks the ranking of five-card hands against a table of types and multiples, and that the
 * ranked hand holds the same cards with its niu in the first three places.
 */
#include "practice/games/niuniu_hands.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tidehall::practice {
namespace {

using namespace niuniu;

TEST(NiuniuHands, AreRankedWithTheirNiuFirst) {
    // The third hand counts 4, 1, 9, 10 and 2: 1 + 9 + 10 makes 20, and the 4 and 2 left over give
    // niu 6. The last hand would also pass for NIUJING, but its four alike rank first.
    const struct {
        Hand cards;
        int type;
        int multiple;
    } cases[] = {
        {{0x01, 0x13, 0x25, 0x38, 0x0D}, CT_NONIU, 1},
        {{0x01, 0x11, 0x2B, 0x39, 0x0D}, CT_SPECIAL_NIU1, 1},
        {{0x04, 0x01, 0x19, 0x2B, 0x32}, CT_NONIU + 6, 1},
        {{0x04, 0x03, 0x16, 0x27, 0x37}, CT_NONIU + 7, 2},
        {{0x04, 0x02, 0x18, 0x2C, 0x05}, CT_SPECIAL_NIU9, 2},
        {{0x0A, 0x1A, 0x2B, 0x3C, 0x0D}, CT_SPECIAL_NIUNIU, 3},
        {{0x0A, 0x1B, 0x2B, 0x3C, 0x0D}, CT_SPECIAL_NIUYING, 4},
        {{0x0B, 0x1B, 0x2B, 0x3C, 0x0D}, CT_SPECIAL_NIUJING, 5},
        {{0x0B, 0x1B, 0x0D, 0x2B, 0x3B}, CT_SPECIAL_BOMEBOME, 5},
    };
    for (const auto& [cards, type, multiple] : cases) {
        SCOPED_TRACE(type);
        const RankedHand hand = RankHand(cards);
        EXPECT_EQ(hand.type, type);
        EXPECT_EQ(MultipleOf(hand.type), multiple);
        EXPECT_TRUE(std::ranges::is_permutation(hand.cards, cards));

        int niu = 0;
        // The low four bits are the card's value, capped at ten: 0x0D gives 13 and counts 10.
        for (int i = 0; i < 3; ++i) niu += std::min(hand.cards[i] & 0xF, 10);
        EXPECT_EQ(niu % 10 == 0, type != CT_NONIU);
    }
}

}  // namespace
}  // namespace tidehall::practice
