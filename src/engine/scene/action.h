// A call that a template asks for by name: click="OnTab 2".
#pragma once

#include <string>
#include <string_view>

namespace tidehall {

class Component;
class Node;

struct Action {
    std::string method;
    std::string argument;

    explicit operator bool() const { return !method.empty(); }

    // The nearest component, on `from` or above it, that lists the method in its DEFINE_COMPONENT.
    Component* Receiver(const Node& from) const;
    // Without an argument of its own, the method gets `value`: the state of a toggle, the text of a field.
    void Invoke(const Node& from, std::string_view value = {}) const;
};

bool ParseValue(std::string_view text, Action& value);

}  // namespace tidehall
