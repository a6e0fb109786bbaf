#include "framework/utils/money_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/text.h"

namespace tidehall::GameUtils {
namespace {

constexpr int64_t kWan = 10'000;
constexpr int64_t kYi = 100'000'000;
constexpr int64_t kFirstShortened = 1'000'000;

constexpr std::array kDigitWords{"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
// By the number of digits that follow.
constexpr std::array kUnitWords{" ",  "拾", "佰", "仟", "万",   "拾", "佰", "仟",
                                "亿", "拾", "佰", "仟", "万亿", "拾", "佰", "仟"};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string InUnits(int64_t amount, int64_t unit, std::string_view name) {
    return fmt::format("{}.{}{}", amount / unit, amount % unit / (unit / 10), name);
}

std::string Grouped(int64_t amount, int groupSize) {
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - groupSize; at > firstDigit; at -= groupSize) text.insert(at, ",");
    return text;
}

// What a zero adds: its group's unit, a spoken zero before the next digit, or nothing.
std::string_view ZeroWord(std::string_view digits, size_t index) {
    const size_t following = digits.size() - 1 - index;
    if (following == 0 || following == 12) return kUnitWords[following];
    const size_t groupStart = index - std::min<size_t>(index, 3);
    if (following % 4 == 0 && digits.find_first_not_of('0', groupStart) < index) return kUnitWords[following];
    return digits[index + 1] != '0' ? kDigitWords[0] : "";
}

}  // namespace

std::string MoneyGetStr(int64_t amount) {
    if (amount < kFirstShortened) return std::to_string(amount);
    return amount < kYi ? InUnits(amount, kWan, "万") : InUnits(amount, kYi, "亿");
}

std::string MoneyToNum(int64_t amount) {
    return Grouped(amount, 3);
}

std::string ToMoneyString(int64_t amount) {
    return Grouped(amount, 4);
}

std::string ExceptMoneyString(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return !IsDigit(c); });
    const std::optional<int64_t> amount = ParseNumber<int64_t>(digits);
    return amount ? ToMoneyString(*amount) : "";
}

std::string RemoveComma(std::string_view text) {
    return ReplaceAll(std::string(text), ",", "");
}

std::optional<std::string> SwitchScoreString(std::string_view amount) {
    const std::string digits = RemoveComma(amount);
    if (digits.size() > kUnitWords.size() || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
    std::string words;
    if (digits.starts_with('0')) return words;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (digits[i] == '0') {
            words += ZeroWord(digits, i);
        } else {
            words.append(kDigitWords[digits[i] - '0']).append(kUnitWords[digits.size() - 1 - i]);
        }
    }
    return words;
}

}  // namespace tidehall::GameUtils
