/*
 * Formats fen as yuan in whole-number arithmetic, so no fen is lost to rounding.
 */
#include "hall/commerce/common/yuan.h"

#include <fmt/core.h>

#include <cstdlib>

namespace tidehall {

std::string YuanText(int64_t fen) {
    // The sign is written apart, because -50 / 100 is 0 and would lose it: -50 gives "-0.50", then
    // "-0.5".
    std::string text =
        fmt::format("{}{}.{:02}", fen < 0 ? "-" : "", std::abs(fen / kFenPerYuan), std::abs(fen % kFenPerYuan));
    while (text.back() == '0') text.pop_back();
    // 600 is "6.00", then "6." and here "6". The point also halts the loop above, so 1000 keeps
    // the zero of its "10".
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string PriceText(int64_t fen) {
    return "￥" + YuanText(fen);
}

}  // namespace tidehall
