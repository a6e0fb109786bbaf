/*
 * Finds the class of a two-tile hand by matching it against a table of named hands, then derives
 * the rest from that class: the picture's name and a key by which hands compare. The dice turn a
 * hand's index into a table position, which is how the best two can be flashed where they lie. The
 * functions keep no state between calls.
 */
#include "games/banker/pai_gow/pai_gow_hands.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

namespace tidehall::hlzz {
namespace {

constexpr const char* kPictures = "Assets/MiniGame/MinGame_HLZZ/Res/UI/HLZZ/";
constexpr int kAnyKinds = -1;
constexpr int kSupremeKind = 3;
// Class 1 gets the key 29 and class 19 gets 11, so the lowest named hand still ranks above 9
// points.
constexpr int kKeyOfClassZero = 30;

struct NamedHand {
    const char* name;
    int high, low;
    // What the two tiles' kinds add up to.
    int kinds;
};

// From class 1.
constexpr NamedHand kNamedHands[] = {
    {"zzb", 3, 1, kAnyKinds},  {"st", 12, 12, kAnyKinds}, {"sd", 2, 2, 2},         {"sr", 8, 8, 2},
    {"sh", 4, 4, 2},           {"sm", 10, 10, 4},         {"sc", 6, 6, 4},         {"sbd", 4, 4, 4},
    {"sft", 11, 11, 2},        {"sht", 10, 10, 2},        {"stc", 7, 7, 2},        {"syw", 6, 6, 2},
    {"zj", 9, 9, 2},           {"zb", 8, 8, 4},           {"zq", 7, 7, 4},         {"zw", 5, 5, 2},
    {"tjw", 12, 9, kAnyKinds}, {"tg", 12, 8, kAnyKinds},  {"dg", 8, 2, kAnyKinds},
};

int GetCardColor(uint8_t tile) {
    return (tile & LOGIC_MASK_COLOR) >> 4;
}

int GetCardValue(uint8_t tile) {
    return tile & LOGIC_MASK_VALUE;
}

int Points(const Hand& hand) {
    return (GetCardValue(hand[0]) + GetCardValue(hand[1])) % 10;
}

}  // namespace

// The first row that fits decides. Two tiles of value 4 make class 5 when their kinds add up to 2,
// and class 8 when they add up to 4.
int CardType(const Hand& hand) {
    // Putting the values in order lets a row match whichever tile was dealt first.
    const auto [low, high] = std::minmax({GetCardValue(hand[0]), GetCardValue(hand[1])});
    const int kinds = GetCardColor(hand[0]) + GetCardColor(hand[1]);
    // The supreme pair asks for the first tile's kind alone.
    for (int type = GetCardColor(hand[0]) == kSupremeKind ? 1 : 2; type < CT_POINT; ++type) {
        const NamedHand& named = kNamedHands[type - 1];
        if (named.high == high && named.low == low && (named.kinds == kAnyKinds || named.kinds == kinds)) return type;
    }
    return CT_POINT;
}

std::string HandName(const Hand& hand) {
    const int type = CardType(hand);
    return type == CT_POINT ? "dian_" + std::to_string(Points(hand)) : kNamedHands[type - 1].name;
}

int RankKey(const Hand& hand) {
    const int type = CardType(hand);
    return type == CT_POINT ? Points(hand) : kKeyOfClassZero - type;
}

std::string TilePicture(std::string_view folder, uint8_t tile) {
    return fmt::format("{}{}/GAME_CARD_{}.png", kPictures, folder, tile);
}

std::string HandPicture(const Hand& hand) {
    return fmt::format("{}Result/text_{}.png", kPictures, HandName(hand));
}

// The low byte is the first die: 1283 is 5 * 256 + 3, so it gives 3 and 5.
std::array<int, 2> ReturnPoint(uint16_t dice) {
    return {dice % 256, dice / 256};
}

int PositionOfHand(int hand, uint16_t dice) {
    const auto [first, second] = ReturnPoint(dice);
    return (first + second + hand) % kHandCount;
}

// The keys are sorted apart from the hands, so each hand is found again by its key. If the two
// highest keys are 29 and 12, the hand with 29 fills the first place and the one with 12 the
// second.
std::array<int, 2> FlashingPositions(const Hands& hands, uint16_t dice) {
    std::array<int, kHandCount> keys{};
    std::ranges::transform(hands, keys.begin(), RankKey);
    std::ranges::sort(keys, std::greater());
    std::array<int, 2> positions{};
    for (int hand = 0; hand < kHandCount; ++hand) {
        for (size_t rank = 0; rank < positions.size(); ++rank) {
            if (RankKey(hands[hand]) == keys[rank]) positions[rank] = PositionOfHand(hand, dice);
        }
    }
    return positions;
}

}  // namespace tidehall::hlzz
