#include "engine/scene/values.h"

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

}  // namespace

int IndexOfName(std::string_view text, std::initializer_list<std::string_view> names) {
    const auto at = std::ranges::find(names, text);
    return at == names.end() ? -1 : static_cast<int>(at - names.begin());
}

std::vector<std::string_view> ListItems(std::string_view text) {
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
    if (n.empty() || n.size() > 2) return false;
    value = {n.front(), n.back()};
    return true;
}

bool ParseValue(std::string_view text, Vec3& value) {
    const std::vector<float> n = Numbers(text);
    if (n.empty() || n.size() > 3) return false;
    value = n.size() == 1 ? Vec3(n[0]) : Vec3(n[0], n[1], n.size() == 3 ? n[2] : value.z);
    return true;
}

bool ParseValue(std::string_view text, Vec4& value) {
    const std::vector<float> n = Numbers(text);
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
    if (!text.starts_with('#')) return false;
    std::string digits(text.substr(1));
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "FF";
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return false;
    value = Color::Rgb(rgba >> 8, (rgba & 255) / 255.f);
    return true;
}

bool ParseValue(std::string_view text, Sprite& value) {
    const std::string path(text);
    const bool exists = !path.empty() && Assets::Instance().HasSprite(path);
    value = exists ? Assets::Instance().GetSprite(path) : Sprite();
    return exists || path.empty();
}

}  // namespace tidehall
