// How attribute texts become values. A type of your own joins with a ParseValue overload beside it.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/text.h"
#include "engine/scene/geometry.h"

// Lets templates write an enumeration by name. The names stand for 0, 1, 2...; use it at namespace scope.
#define ENUM_NAMES(Enum, ...)                                           \
    inline bool ParseValue(std::string_view text, Enum& value) {        \
        const int index = ::tidehall::IndexOfName(text, {__VA_ARGS__}); \
        if (index >= 0) value = static_cast<Enum>(index);               \
        return index >= 0;                                              \
    }

namespace tidehall {

class Sprite;

int IndexOfName(std::string_view text, std::initializer_list<std::string_view> names);

bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, std::string& value);
// "x y", or one number for both.
bool ParseValue(std::string_view text, Vec2& value);
// "x y z"; "x y" keeps z; one number for all.
bool ParseValue(std::string_view text, Vec3& value);
// Four numbers; two are repeated; one for all.
bool ParseValue(std::string_view text, Vec4& value);
// "xMin yMin xMax yMax".
bool ParseValue(std::string_view text, Rect& value);
// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or a name such as "red" in any case.
bool ParseValue(std::string_view text, Color& value);
// A picture's path; an empty text is no picture.
bool ParseValue(std::string_view text, Sprite& value);

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
bool ParseValue(std::string_view text, T& value) {
    const auto number = ParseNumber<std::conditional_t<std::is_enum_v<T>, int, T>>(Trim(text));
    if (number) value = static_cast<T>(*number);
    return number.has_value();
}

// Items are separated by commas, or by spaces when the text has no comma.
std::vector<std::string_view> ListItems(std::string_view text);

template <class T>
requires requires(T& item) {
    ParseValue(std::string_view(), item);
}
bool ParseValue(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view item : ListItems(text)) {
        if (!ParseValue(item, values.emplace_back())) return false;
    }
    return true;
}

}  // namespace tidehall
