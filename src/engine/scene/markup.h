// One element of a template, with styles, parts and repeats already worked out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/values.h"

namespace tidehall {

struct Markup {
    struct Attribute {
        std::string name, value;
    };

    std::string tag;
    std::vector<Attribute> attributes;
    std::vector<Markup> children;
    // File and line, for messages.
    std::string place;

    const std::string* Find(std::string_view name) const;
    std::string Get(std::string_view name, std::string_view otherwise = {}) const;
    void Set(std::string_view name, std::string value);
    // Removes the attribute and returns its value.
    std::string Take(std::string_view name, std::string_view otherwise = {});
};

// Abandons the template being read. Templates logs it as one line.
[[noreturn]] void RejectMarkup(const Markup& element, std::string_view reason);

// Reads an attribute that may be absent; a bad value rejects the template.
template <class T>
T ReadAttribute(const Markup& element, std::string_view name, T otherwise) {
    const std::string* text = element.Find(name);
    if (text && !ParseValue(*text, otherwise)) RejectMarkup(element, "bad value for " + std::string(name));
    return otherwise;
}

// Rejects the template if the element has any other attribute.
void ExpectAttributes(const Markup& element, std::initializer_list<std::string_view> known);

}  // namespace tidehall
