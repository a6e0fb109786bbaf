#include "framework/utils/conversions.h"

#include <algorithm>
#include <array>
#include <limits>

#include "base/log.h"
#include "base/md5.h"
#include "base/text.h"

namespace tidehall::GameUtils {
namespace {

std::string ToAscii(const auto& units) {
    std::string text;
    for (const auto unit : units) text += unit < 0x80 ? static_cast<char>(unit) : '?';
    return text;
}

}  // namespace

std::string GetMD5String(std::string_view text) {
    return Md5Hex(ToAscii(ToUtf16(text)));
}

std::optional<std::string> GetMD5Chars(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return GetMD5String(text);
}

size_t GetCharEnd(std::span<const char16_t> chars) {
    return std::ranges::find(chars, u'\0') - chars.begin();
}

std::u16string RemoveInvalidChar(std::span<const char16_t> chars) {
    return {chars.data(), GetCharEnd(chars)};
}

std::string CharToString(std::span<const char16_t> chars) {
    return ToUtf8(RemoveInvalidChar(chars));
}

std::string Char2String(std::span<const char16_t> chars) {
    return ToUtf8(std::u16string_view(chars.data(), chars.size()));
}

std::optional<std::vector<uint8_t>> CharToByte(std::span<const char16_t> chars) {
    if (std::ranges::any_of(chars, [](char16_t unit) { return unit > 0xFF; })) return std::nullopt;
    return std::vector<uint8_t>(chars.begin(), chars.end());
}

std::string ByteToString(std::span<const uint8_t> bytes) {
    return ToAscii(bytes);
}

std::vector<int> String2Int(std::string_view text, char split, std::initializer_list<std::string_view> remove) {
    std::string rest(text);
    for (const std::string_view unwanted : remove) {
        if (!unwanted.empty()) rest = ReplaceAll(std::move(rest), unwanted, "");
    }
    std::vector<int> numbers;
    for (std::string_view part : Split(rest, split)) {
        part = Trim(part.substr(0, part.find('\0')));
        if (part.starts_with('+')) part.remove_prefix(1);
        if (const std::optional<int> number = ParseNumber<int>(part)) numbers.push_back(*number);
    }
    return numbers;
}

uint32_t GetHexadecimalValue(std::string_view text) {
    constexpr size_t kMostDigits = 8;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    return text.size() <= kMostDigits && std::from_chars(text.data(), end, value, 16).ptr == end ? value : 0;
}

std::optional<uint32_t> IPToUInt32(std::string_view address) {
    const std::vector<std::string_view> parts = Split(address, '.');
    if (parts.size() < 4) {
        Log::Info("!!!!!!");
        return std::nullopt;
    }
    uint32_t packed = 0;
    for (int i = 0; i < 4; ++i) {
        const std::optional<uint8_t> part = ParseNumber<uint8_t>(parts[i]);
        if (!part) return std::nullopt;
        packed |= uint32_t{*part} << 8 * i;
    }
    return packed;
}

void LogNoSuchBit(int index, int bits) {
    Log::Warning("SetBitValue: index {} is outside the {} bits", index, bits);
}

std::optional<Division> DivRem(int a, int b) {
    if (b == 0 || (b == -1 && a == std::numeric_limits<int>::min())) {
        Log::Warning("DivRem: {} / {} has no quotient", a, b);
        return std::nullopt;
    }
    return Division{a / b, a % b};
}

int SelectRoomUserFaceID(int64_t score, uint8_t sex) {
    constexpr std::array<int64_t, 12> kLevelScores{0,         99'999,    499'999,   999'999,    1'499'999,  1'999'999,
                                                   2'999'999, 3'999'999, 6'999'999, 10'999'999, 29'999'999, 99'999'999};
    const int passed = static_cast<int>(std::ranges::lower_bound(kLevelScores, score) - kLevelScores.begin());
    return std::max(passed, 1) + (sex == 0 ? 0 : static_cast<int>(kLevelScores.size()));
}

}  // namespace tidehall::GameUtils
