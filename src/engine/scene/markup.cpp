/*
 * Finds and edits an element's attributes by linear search, and turns errors into exceptions. A
 * missing name gives null or the caller's fallback; a rejection carries the element's place and
 * tag.
 */
#include "engine/scene/markup.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace tidehall {

const std::string* Markup::Find(std::string_view name) const {
    const auto at = std::ranges::find(attributes, name, &Attribute::name);
    return at == attributes.end() ? nullptr : &at->value;
}

std::string Markup::Get(std::string_view name, std::string_view otherwise) const {
    const std::string* value = Find(name);
    return value ? *value : std::string(otherwise);
}

void Markup::Set(std::string_view name, std::string value) {
    const auto at = std::ranges::find(attributes, name, &Attribute::name);
    if (at == attributes.end()) {
        // A new name goes to the end, while a replaced value keeps its place in the order.
        attributes.push_back({std::string(name), std::move(value)});
    } else {
        at->value = std::move(value);
    }
}

std::string Markup::Take(std::string_view name, std::string_view otherwise) {
    // Copied out first, because the erase below destroys the stored string. Were a name listed
    // twice, the first value would be returned and both entries removed.
    std::string value = Get(name, otherwise);
    std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
    return value;
}

void RejectMarkup(const Markup& element, std::string_view reason) {
    throw std::runtime_error(fmt::format("{}: <{}>: {}", element.place, element.tag, reason));
}

void ExpectAttributes(const Markup& element, std::initializer_list<std::string_view> known) {
    for (const auto& [name, value] : element.attributes) {
        if (IndexOfName(name, known) < 0) RejectMarkup(element, "unknown attribute " + name);
    }
}

}  // namespace tidehall
