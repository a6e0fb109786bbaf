// Real money travels in fen and is shown in yuan.
#pragma once

#include <cstdint>
#include <string>

namespace tidehall {

constexpr int64_t kFenPerYuan = 100;

// Exact, with no trailing zeros: "6", "6.5", "1234.56".
std::string YuanText(int64_t fen);
// "￥6.5"
std::string PriceText(int64_t fen);

}  // namespace tidehall
