// Records as XML text, for the authoring tools. A record lists its fields with BOOST_DESCRIBE_STRUCT; each becomes an
// element of its name, and a list's items are named after their type.
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "framework/core/type_name.h"

namespace tidehall::XmlTool {

struct Element {
    std::string name;
    std::string text;
    std::vector<Element> children;
};

std::string Write(const Element& root);
std::optional<Element> Read(std::string_view xml);

namespace detail {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <Record T>
void ForEachField(auto visit) {
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(visit);
}

template <class T>
std::string ElementName() {
    if constexpr (std::is_same_v<T, std::string>) return "string";
    if constexpr (std::is_same_v<T, bool>) return "boolean";
    if constexpr (std::is_same_v<T, int64_t>) return "long";
    return TypeName(typeid(T));
}

template <class T>
Element ToElement(const T& value, std::string name) {
    Element element{std::move(name)};
    if constexpr (std::is_same_v<T, std::string>) {
        element.text = value;
    } else if constexpr (std::is_same_v<T, bool>) {
        element.text = value ? "true" : "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        char digits[32];
        element.text.assign(digits, std::to_chars(digits, std::end(digits), value).ptr);
    } else if constexpr (Record<T>) {
        ForEachField<T>([&](auto field) { element.children.push_back(ToElement(value.*field.pointer, field.name)); });
    } else {
        for (const auto& item : value)
            element.children.push_back(ToElement(item, ElementName<typename T::value_type>()));
    }
    return element;
}

template <class T>
bool FromElement(const Element& element, T& value) {
    bool good = true;
    if constexpr (std::is_same_v<T, std::string>) {
        value = element.text;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = element.text == "true";
        good = value || element.text == "false";
    } else if constexpr (std::is_arithmetic_v<T>) {
        const std::optional<T> number = ParseNumber<T>(Trim(element.text));
        value = number.value_or(value);
        good = number.has_value();
    } else if constexpr (Record<T>) {
        for (const Element& child : element.children) {
            ForEachField<T>([&](auto field) {
                if (child.name == field.name) good &= FromElement(child, value.*field.pointer);
            });
        }
    } else {
        value.clear();
        for (const Element& child : element.children) good &= FromElement(child, value.emplace_back());
    }
    return good;
}

}  // namespace detail

// Without a root name, the type's own is used.
template <class T>
std::string SaveToXml(const T& source, std::string xmlRootName = {}) {
    return Write(detail::ToElement(source, xmlRootName.empty() ? detail::ElementName<T>() : std::move(xmlRootName)));
}

// Nothing for a text that is empty, is no XML, or holds a bad value. Fields that it lacks keep their defaults.
template <class T>
std::optional<T> LoadFromXml(std::string_view xml) {
    const std::optional<Element> root = Read(xml);
    T value{};
    if (!root || !detail::FromElement(*root, value)) return std::nullopt;
    return value;
}

}  // namespace tidehall::XmlTool
