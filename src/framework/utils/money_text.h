// The texts in which amounts are shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tidehall::GameUtils {

// 999999, 123.4万, 1.2亿: cut, never rounded. Negative amounts are written out.
std::string MoneyGetStr(int64_t amount);
// 12,345,678
std::string MoneyToNum(int64_t amount);
// 1234,5678
std::string ToMoneyString(int64_t amount);
// ToMoneyString of the text's digits; empty when it has none or too many.
std::string ExceptMoneyString(std::string_view text);
std::string RemoveComma(std::string_view text);
// In Chinese capital numerals. Nothing for more than 16 digits, or for anything but digits and commas.
std::optional<std::string> SwitchScoreString(std::string_view amount);

}  // namespace tidehall::GameUtils
