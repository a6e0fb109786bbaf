/*
 * Turns attribute text into typed values and splits lists. The ParseValue overloads return false
 * for text that does not fit, and most numeric ones build on Numbers and differ in how many words
 * they accept. A false result does not promise an untouched value, since the bool and Sprite
 * overloads write first.
 */
#include "engine/scene/values.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace tidehall {
namespace {

// Empty when any word is no number.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : Words(text)) {
        if (!ParseValue(word, numbers.emplace_back())) return {};
    }
    return numbers;
}

// As content authors know them from HTML colour texts; yellow is the pure one.
constexpr std::pair<std::string_view, Color> kColorNames[] = {
    {"red", Color::Rgb(0xFF0000)},        {"cyan", Color::Rgb(0x00FFFF)},      {"blue", Color::Rgb(0x0000FF)},
    {"darkblue", Color::Rgb(0x0000A0)},   {"lightblue", Color::Rgb(0xADD8E6)}, {"purple", Color::Rgb(0x800080)},
    {"yellow", Color::Rgb(0xFFFF00)},     {"lime", Color::Rgb(0x00FF00)},      {"fuchsia", Color::Rgb(0xFF00FF)},
    {"white", Color::Rgb(0xFFFFFF)},      {"silver", Color::Rgb(0xC0C0C0)},    {"grey", Color{0.5f, 0.5f, 0.5f, 1}},
    {"gray", Color{0.5f, 0.5f, 0.5f, 1}}, {"black", Color::Rgb(0x000000)},     {"orange", Color::Rgb(0xFFA500)},
    {"brown", Color::Rgb(0xA52A2A)},      {"maroon", Color::Rgb(0x800000)},    {"green", Color::Rgb(0x008000)},
    {"olive", Color::Rgb(0x808000)},      {"navy", Color::Rgb(0x000080)},      {"teal", Color::Rgb(0x008080)},
    {"aqua", Color::Rgb(0x00FFFF)},       {"magenta", Color::Rgb(0xFF00FF)},
};

}  // namespace

int IndexOfName(std::string_view text, std::initializer_list<std::string_view> names) {
    const auto at = std::ranges::find(names, text);
    return at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

std::vector<std::string_view> ListItems(std::string_view text) {
    // A comma anywhere makes commas the only separators, so "big icon, small" is two items. One
    // trailing comma is ignored, but a gap as in "a,,b" stays as an empty item.
    if (text.find(',') == std::string_view::npos) return Words(text);
    std::vector<std::string_view> items = Split(text, ',');
    for (std::string_view& item : items) item = Trim(item);
    if (items.back().empty()) items.pop_back();
    return items;
}

bool ParseValue(std::string_view text, bool& value) {
    value = text == "true" || text == "1";
    return value || text == "false" || text == "0";
}

bool ParseValue(std::string_view text, std::string& value) {
    value = text;
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
    const std::vector<float> n = Numbers(text);
    // Blank text and a bad word both arrive here as an empty list. A single number is front and
    // back at once and fills both axes.
    if (n.empty() || n.size() > 2) return false;
    value = {n.front(), n.back()};
    return true;
}

bool ParseValue(std::string_view text, Vec3& value) {
    const std::vector<float> n = Numbers(text);
    if (n.empty() || n.size() > 3) return false;
    // One number fills all three axes. Two leave z as the caller set it, so value must hold its
    // default beforehand.
    value = n.size() == 1 ? Vec3(n[0]) : Vec3(n[0], n[1], n.size() == 3 ? n[2] : value.z);
    return true;
}

bool ParseValue(std::string_view text, Vec4& value) {
    const std::vector<float> n = Numbers(text);
    // Lets 1, 2 or 4 numbers through. The loop repeats them, so "10 20" becomes 10 20 10 20.
    if (n.empty() || 4 % n.size() != 0) return false;
    for (int i = 0; i < 4; ++i) value[i] = n[i % n.size()];
    return true;
}

bool ParseValue(std::string_view text, Rect& value) {
    const std::vector<float> n = Numbers(text);
    if (n.size() != 4) return false;
    value = {{n[0], n[1]}, {n[2], n[3]}};
    return true;
}

bool ParseValue(std::string_view text, Color& value) {
    if (!text.starts_with('#')) {
        const auto named = std::ranges::find_if(kColorNames, [text](const auto& entry) {
            // Only the written text is lowered, so names in the table must be in small letters.
            return std::ranges::equal(text, entry.first, {}, [](char c) {
                return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            });
        });
        if (named == std::end(kColorNames)) return false;
        value = named->second;
        return true;
    }
    const std::string_view written = text.substr(1);
    std::string digits;
    if (written.size() == 3 || written.size() == 4) {
        // Doubles each digit: "#f80" becomes ff8800, and a fourth digit gives the alpha.
        for (const char digit : written) digits += {digit, digit};
    } else {
        digits = written;
    }
    if (digits.size() == 6) digits += "FF";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Eight hex digits fit the 32 bits exactly. Comparing the end pointer catches a stray
    // character that stops the parse early.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return false;
    // The low byte is alpha: FF880080 gives the colour FF8800 at 128/255, about half.
    value = Color::Rgb(rgba >> 8, (rgba & 255) / 255.f);
    return true;
}

bool ParseValue(std::string_view text, Sprite& value) {
    const std::string path(text);
    const bool exists = !path.empty() && Assets::Instance().HasSprite(path);
    value = exists ? Assets::Instance().GetSprite(path) : Sprite();
    // An empty path is a valid way to ask for no sprite; an unknown one fails and leaves an empty
    // sprite.
    return exists || path.empty();
}

}  // namespace tidehall
