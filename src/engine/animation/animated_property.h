// One property of one node, as a clip reads and writes it.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tidehall {

struct Field;

class AnimatedProperty {
public:
    AnimatedProperty(const Node& top, std::string_view nodePath, std::string_view property);

    bool Exists() const { return m_kind != Kind::None; }
    // Whether it takes numbers, as opposed to texts.
    bool Blends() const { return m_kind != Kind::Active && m_kind != Kind::Text; }

    bool Accepts(std::string_view keyText) const;

    Vec4 Read() const;
    void Write(Vec4 value);
    void Write(std::string_view text);
    // Back to what it was before any clip played. A text member keeps its last value.
    void Rest();

private:
    enum class Kind { Position, X, Y, Shift, Scale, Rotation, Size, Active, Numbers, Text, None };

    void FindMember(std::string_view name);

    Kind m_kind = Kind::None;
    Handle<Node> m_node;
    Handle<Component> m_component;
    const Field* m_field = nullptr;
    std::span<float> m_numbers;
    Vec3 m_restPosition{0};
    Vec4 m_rest{0};
};

}  // namespace tidehall
