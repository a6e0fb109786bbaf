// Small conversions of texts, character arrays and bits.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tidehall::GameUtils {

// Of the text's ASCII form, in which every other UTF-16 unit is "?".
std::string GetMD5String(std::string_view text);
// Nothing for an empty text.
std::optional<std::string> GetMD5Chars(std::string_view text);

// The index of the first zero, or the size.
size_t GetCharEnd(std::span<const char16_t> chars);
// These two keep what comes before the first zero.
std::u16string RemoveInvalidChar(std::span<const char16_t> chars);
std::string CharToString(std::span<const char16_t> chars);
// These three keep the zeros. A unit above 255 has no byte; a byte above 127 reads as "?".
std::string Char2String(std::span<const char16_t> chars);
std::optional<std::vector<uint8_t>> CharToByte(std::span<const char16_t> chars);
std::string ByteToString(std::span<const uint8_t> bytes);

// The parts that are whole numbers, after every text in `remove` was taken out. A zero character ends a number.
std::vector<int> String2Int(std::string_view text, char split, std::initializer_list<std::string_view> remove = {});
// 0 unless the text is at most eight hexadecimal digits.
uint32_t GetHexadecimalValue(std::string_view text);
// A dotted address, its first part lowest.
std::optional<uint32_t> IPToUInt32(std::string_view address);

// The index counts round the width of T.
template <class T>
constexpr bool GetBitValue(T value, int index) {
    return static_cast<std::make_unsigned_t<T>>(value) >> (static_cast<unsigned>(index) % (sizeof(T) * 8)) & 1;
}

void LogNoSuchBit(int index, int bits);

// The value with that bit changed; nothing, and logged, when T has no such bit.
template <class T>
[[nodiscard]] constexpr std::optional<T> SetBitValue(T value, int index, bool on) {
    constexpr int kBits = static_cast<int>(sizeof(T)) * 8;
    if (index < 0 || index >= kBits) {
        LogNoSuchBit(index, kBits);
        return std::nullopt;
    }
    const uint64_t bit = uint64_t{1} << index;
    return static_cast<T>(on ? value | bit : value & ~bit);
}

struct Division {
    int quotient = 0, rest = 0;
};
// Nothing, and logged, when there is no such quotient.
std::optional<Division> DivRem(int a, int b);

// The stock avatar for a score: 1 to 12, or 13 to 24 when `sex` is not 0.
int SelectRoomUserFaceID(int64_t score, uint8_t sex);

}  // namespace tidehall::GameUtils
