/*
 * Sorts a ten-and-a-half hand into one of four kinds and picks its pictures and voice line by that
 * kind. Points are counted in halves to keep them whole numbers, and are halved only for the file
 * names.
 */
#include "games/banker/ten_half/ten_half_hand.h"

#include <fmt/core.h>

namespace tidehall::sdb {
namespace {

enum class Kind { Points, Bust, FiveBelow, FiveExact };

// Bust is tested first, so five cards over the limit are a bust and not a five-card hand.
Kind KindOf(const HandValue& hand) {
    if (hand.halfPoints > kTenAndAHalf) return Kind::Bust;
    if (hand.count < kMostCards) return Kind::Points;
    return hand.halfPoints == kTenAndAHalf ? Kind::FiveExact : Kind::FiveBelow;
}

std::string Picture(const char* folder, const std::string& name) {
    return fmt::format("{}Res/UI/SDBUI/{}/{}.png", kFolder, folder, name);
}

}  // namespace

std::string HandValue::TablePicture(bool isBankers) const {
    switch (KindOf(*this)) {
        case Kind::Bust: return Picture("Score", "bt_bp");
        case Kind::FiveExact: return Picture("Score", "bt_wxj");
        case Kind::FiveBelow: return Picture("Score", isBankers ? "v" : "bt_whj");
        // 15 half points name the picture "bt_7.5".
        default: return Picture("Score", fmt::format("bt_{}", halfPoints / 2.0));
    }
}

std::string HandValue::ResultPicture() const {
    switch (KindOf(*this)) {
        case Kind::Bust: return Picture("Result", "baopai");
        case Kind::FiveExact: return Picture("Result", "wxj");
        case Kind::FiveBelow: return Picture("Result", "whj");
        default: return Picture("Result", fmt::format("{}", halfPoints / 2.0));
    }
}

int HandValue::VoiceLine() const {
    constexpr int kBustLine = 21;
    switch (KindOf(*this)) {
        case Kind::Bust: return kBustLine;
        case Kind::FiveBelow: return kBustLine + 1;
        case Kind::FiveExact: return kBustLine + 2;
        default: return halfPoints > 0 ? halfPoints - 1 : kBustLine;
    }
}

std::string CardPicture(uint8_t card) {
    return Picture("Card", fmt::format("GAME_CARD_{}", card));
}

}  // namespace tidehall::sdb
