// Text helpers. Text is UTF-8 everywhere except in wire records, which hold UTF-16.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidehall {

// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view text);
std::string ToUtf8(std::u32string_view text);

std::string_view Trim(std::string_view text);
// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The runs between white space. They point into `text`.
std::vector<std::string_view> Words(std::string_view text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Empty unless the whole text is one number that fits.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace tidehall
