// A read-only JSON value. Cheap to copy; every value keeps its document alive.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tidehall {

class Json {
public:
    // The absent value: what a missing key or a failed parse gives. Every read of it is empty.
    Json() = default;

    // On failure `error` says what is wrong, with line and column.
    static Json Parse(std::string_view text, std::string* error = nullptr);

    // Whether there is a value; a JSON null is one.
    explicit operator bool() const { return m_value != nullptr; }
    bool IsObject() const;
    bool IsArray() const;

    Json operator[](std::string_view key) const;
    bool Has(std::string_view key) const { return static_cast<bool>((*this)[key]); }
    // An object's keys, sorted.
    std::vector<std::string> Keys() const;
    // An array's elements.
    std::vector<Json> Items() const;

    // Each is empty for a value of another kind, or one that does not fit. 1.0 is no whole number.
    std::optional<bool> AsBool() const;
    std::optional<int> AsInt() const;
    std::optional<int64_t> AsInt64() const;
    // Any number, whole or not.
    std::optional<double> AsDouble() const;
    std::optional<std::string> AsString() const;

    // As compact JSON text, for messages.
    std::string Dump() const;

private:
    explicit Json(std::shared_ptr<const void> value) : m_value(std::move(value)) {}

    std::shared_ptr<const void> m_value;
};

}  // namespace tidehall
