#include "framework/utils/text_checks.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "framework/time/date_time.h"

namespace tidehall::GameUtils {
namespace {

struct CodeRange {
    char32_t first, last;
};

bool IsIn(const auto& ranges, char32_t code) {
    return std::ranges::any_of(ranges, [&](CodeRange range) { return code >= range.first && code <= range.last; });
}

constexpr char32_t kLastSingleUnit = 0xFFFF;
constexpr CodeRange kChinese[] = {{0x4E00, 0x9FFF}};
constexpr CodeRange kWhiteSpace[] = {{0x09, 0x0D},     {0x20, 0x20},     {0x85, 0x85},     {0xA0, 0xA0},
                                     {0x1680, 0x1680}, {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F},
                                     {0x205F, 0x205F}, {0x3000, 0x3000}};
// Numbers that the C library does not count as such: raised, fractions, circled, bracketed.
constexpr CodeRange kOtherNumbers[] = {{0xB2, 0xB3},     {0xB9, 0xB9},     {0xBC, 0xBE},     {0x2150, 0x215F},
                                       {0x2460, 0x249B}, {0x2776, 0x2793}, {0x3220, 0x3229}, {0x3280, 0x3289}};

int Width(char32_t code) {
    return IsIn(kChinese, code) || code > kLastSingleUnit ? 2 : 1;
}

bool IsLetterOrNumber(char32_t code) {
    if (code > kLastSingleUnit) return false;
    if (IsIn(kChinese, code) || IsIn(kOtherNumbers, code)) return true;
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? iswalnum_l(code, unicode) : iswalnum(code);
}

bool IsAllDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

int NumberAt(std::string_view digits, size_t start, size_t length) {
    return ParseNumber<int>(digits.substr(start, length)).value_or(0);
}

// The province codes of GB/T 2260, and 91 for abroad.
bool HasValidAreaCode(std::string_view digits) {
    constexpr CodeRange kAreas[] = {{11, 15}, {21, 23}, {31, 37}, {41, 46}, {50, 54},
                                    {61, 65}, {71, 71}, {81, 82}, {91, 91}};
    return IsIn(kAreas, NumberAt(digits, 0, 2));
}

// As in GB 11643-1999.
char CheckCharacter(std::string_view digits) {
    constexpr std::array kWeights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    constexpr std::string_view kByRemainder = "10x98765432";
    size_t sum = 0;
    for (size_t i = 0; i < kWeights.size(); ++i) sum += kWeights[i] * (digits[i] - '0');
    return kByRemainder[sum % kByRemainder.size()];
}

bool CheckIDCard18(std::string_view text) {
    if (!IsAllDigits(text.substr(0, 17)) || !HasValidAreaCode(text)) return false;
    const DateTime birth{NumberAt(text, 6, 4), NumberAt(text, 10, 2), NumberAt(text, 12, 2)};
    return birth.IsValidDate() && CheckCharacter(text) == (text.back() == 'X' ? 'x' : text.back());
}

// The old numbers had no check character: they are all digits, with a province and a birth date.
bool CheckIDCard15(std::string_view text) {
    if (!IsAllDigits(text) || !HasValidAreaCode(text)) return false;
    const int month = NumberAt(text, 8, 2);
    const int day = NumberAt(text, 10, 2);
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace

int GetStringLength(std::string_view text) {
    int width = 0;
    for (const char32_t code : ToUtf32(text)) width += Width(code);
    return width;
}

std::string SubString(std::string_view text, int width) {
    const std::u32string codes = ToUtf32(text);
    for (size_t i = 0; i < codes.size(); ++i) {
        width -= Width(codes[i]);
        if (width < 0) return ToUtf8(codes.substr(0, i)) + "...";
    }
    return std::string(text);
}

bool IsHasChineseWords(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0x80; });
}

bool StringIsNull(std::string_view text) {
    return std::ranges::all_of(ToUtf32(text), [](char32_t code) { return IsIn(kWhiteSpace, code); });
}

bool StringISSpecial(std::string_view text) {
    return !std::ranges::all_of(ToUtf32(text), IsLetterOrNumber);
}

bool CheckIDCard(std::string_view text) {
    // Measured in UTF-16 units, with "?" for each unit that no rule accepts, so that positions stay put.
    std::string units;
    for (const char16_t unit : ToUtf16(text)) units += unit < 0x80 ? static_cast<char>(unit) : '?';
    return units.size() == 18 ? CheckIDCard18(units) : units.size() == 15 && CheckIDCard15(units);
}

}  // namespace tidehall::GameUtils
