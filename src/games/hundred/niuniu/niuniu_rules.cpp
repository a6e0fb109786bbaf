#include "games/hundred/niuniu/niuniu_rules.h"

#include <algorithm>

namespace tidehall::niuniu {
namespace {

constexpr int kSuits = 4;
constexpr int kKing = 13;
constexpr uint8_t kSmallJoker = 0x4E;
constexpr uint8_t kBigJoker = 0x4F;
constexpr int64_t kLargestTotal = 9'999'999'999'999;

}  // namespace

std::string CardPicture(uint8_t card) {
    const int suit = card >> 4;
    const int rank = card & 0xF;
    const bool exists = (suit < kSuits && rank >= 1 && rank <= kKing) || card == kSmallJoker || card == kBigJoker;
    return "Table/card_" + std::to_string(exists ? card : 0);
}

HandTypes KnownTypes(HandTypes types) {
    std::ranges::replace_if(
        types, [](emCardType type) { return type > CT_SPECIAL_BOMEBOME; }, CT_ERROR);
    return types;
}

int WinPercent(std::span<const tagServerGameRecord> rounds, int area) {
    const auto won = std::ranges::count_if(rounds, [area](const auto& round) { return round.bWin.at(area) == 1; });
    return rounds.empty() ? 0 : static_cast<int>(won * 100 / std::ssize(rounds));
}

int64_t ShownTotal(int64_t amount) {
    return amount < 0 || amount > kLargestTotal ? 0 : amount;
}

}  // namespace tidehall::niuniu
