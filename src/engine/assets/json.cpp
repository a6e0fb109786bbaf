/*
 * Parses text with nlohmann::json and gives out read-only views of the resulting tree. A present
 * Json points at one node but shares ownership of the whole document, so a child can outlive the
 * Json it came from without a copy of its data. Reads go through Unwrap, which turns a null
 * pointer into a discarded value that fails the type tests, so lookups can be chained through
 * missing keys without checks in between.
 */
#include "engine/assets/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace tidehall {
namespace {

using Value = nlohmann::json;
constexpr int kDeepestNesting = 64;

const Value& Unwrap(const std::shared_ptr<const void>& value) {
    static const Value kAbsent(Value::value_t::discarded);
    return value ? *static_cast<const Value*>(value.get()) : kAbsent;
}

// An array or object uses up one level, even when empty; a scalar uses none. With levels = 1, [1]
// passes, but [[1]] fails because the inner array is met with 0 left.
bool NestsWithin(const Value& value, int levels) {
    if (!value.is_structured()) return true;
    return levels > 0 &&
           std::all_of(value.begin(), value.end(), [=](const Value& item) { return NestsWithin(item, levels - 1); });
}

}  // namespace

Json Json::Parse(std::string_view text, std::string* error) {
    try {
        auto document = std::make_shared<const Value>(Value::parse(text));
        if (NestsWithin(*document, kDeepestNesting)) return Json(std::move(document));
        if (error) *error = "nested too deeply";
    } catch (const Value::exception& fault) {
        const std::string_view message = fault.what();
        // The library's messages open with a bracketed tag that ends in "] "; only the text after
        // it is kept.
        if (error) *error = message.substr(message.find("] ") + 2);
    }
    return {};
}

bool Json::IsObject() const {
    return Unwrap(m_value).is_object();
}

bool Json::IsArray() const {
    return Unwrap(m_value).is_array();
}

Json Json::operator[](std::string_view key) const {
    const Value& value = Unwrap(m_value);
    const auto member = value.find(key);
    // shared_ptr's aliasing constructor: the new pointer refers to the member but counts as an
    // owner of the document. On anything but an object, find gives end().
    return member == value.end() ? Json() : Json({m_value, &*member});
}

std::vector<std::string> Json::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    for (const auto& member : Unwrap(m_value).items()) keys.push_back(member.key());
    return keys;
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (!IsArray()) return items;
    for (const Value& item : Unwrap(m_value)) items.push_back(Json({m_value, &item}));
    return items;
}

std::optional<bool> Json::AsBool() const {
    const Value& value = Unwrap(m_value);
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

std::optional<int> Json::AsInt() const {
    const auto number = AsInt64();
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<int64_t> Json::AsInt64() const {
    const Value& value = Unwrap(m_value);
    // Numbers above the int64_t maximum are held as unsigned and would turn negative in the
    // conversion below, so 2^63 comes back empty.
    if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) return std::nullopt;
    return value.is_number_integer() ? std::optional(value.get<int64_t>()) : std::nullopt;
}

std::optional<double> Json::AsDouble() const {
    const Value& value = Unwrap(m_value);
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

std::optional<std::string> Json::AsString() const {
    const Value& value = Unwrap(m_value);
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::string Json::Dump() const {
    return m_value ? Unwrap(m_value).dump() : std::string();
}

}  // namespace tidehall
