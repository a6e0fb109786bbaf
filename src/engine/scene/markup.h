// One element of a template, with styles, parts and repeats already worked out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

}  // namespace tidehall
