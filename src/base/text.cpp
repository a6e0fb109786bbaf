/*
 * Converts between UTF-8, UTF-16 and UTF-32, and cuts and replaces text. The conversions go
 * through single code points: TakeUtf8 takes one off the front and AppendUtf8 writes one, and both
 * put the replacement character in place of an invalid one. Trim, Split and Words return views, so
 * the text given to them must outlive the result.
 */
#include "base/text.h"

namespace tidehall {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kSpace = " \t\r\n";

bool IsScalar(char32_t point) {
    return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

// The text must not be empty. At least one byte is taken, so the callers' loops end. A broken
// sequence stops before the byte that does not continue it, and that byte is then read as a new
// lead.
char32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

    const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Keeps the payload bits of the lead: with two trailing bytes the mask is 0x0F, so 0xE2 gives
    // 2.
    char32_t point = lead & (0x3F >> trailing);
    for (int i = 0; i < trailing; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        point = point << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The least point that needs each length. It turns away overlong forms: 0xC0 0x80 decodes to
    // 0, which is below 0x80.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    return point >= kLeast[trailing] && IsScalar(point) ? point : kReplacement;
}

void AppendUtf8(std::string& out, char32_t point) {
    if (!IsScalar(point)) point = kReplacement;
    const int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLead[trailing] | point >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i) out += static_cast<char>(0x80 | (point >> (6 * i) & 0x3F));
}

}  // namespace

std::u32string ToUtf32(std::string_view text) {
    std::u32string out;
    while (!text.empty()) out += TakeUtf8(text);
    return out;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    while (!text.empty()) {
        const char32_t point = TakeUtf8(text);
        if (point < 0x10000) {
            out += static_cast<char16_t>(point);
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits make 0xD83D; the low ten bits make
            // 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        // A surrogate without its partner goes on alone to AppendUtf8, which replaces it.
        if ((point & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            point = 0x10000 + ((point & 0x3FF) << 10 | (text[++i] & 0x3FF));
        }
        AppendUtf8(out, point);
    }
    return out;
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    for (const char32_t point : text) AppendUtf8(out, point);
    return out;
}

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        pieces.push_back(text.substr(0, at));
    }
    // The rest after the last separator, even if empty: "a," gives two pieces, and empty text
    // gives one.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kSpace)));
    }
    return words;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would not end.
    if (from.empty()) return text;
    // Goes on behind the inserted text, so a replacement that contains the pattern is not replaced
    // again.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace tidehall
