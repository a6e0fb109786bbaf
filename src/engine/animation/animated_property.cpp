/*
 * Binds a node path and a property name to a value that a clip can read and write. The constructor
 * settles the kind: first the node's own properties, then a field that FindField returns, then
 * "alpha" as part of a color. It also keeps the value found as the one that Rest writes back. Read
 * and the two Write methods go by that kind and check their handles on each call.
 */
#include "engine/animation/animated_property.h"

#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

Vec3 Position(const Node& node) {
    return {node.AnchoredPosition(), node.LocalPosition().z};
}

}  // namespace

AnimatedProperty::AnimatedProperty(const Node& top, std::string_view nodePath, std::string_view property)
    : m_node(nodePath.empty() ? Handle<Node>(const_cast<Node&>(top)) : top.Search(nodePath)) {
    if (!m_node) return;
    // Set before Read below, because a shift is measured from it; the rest value of a shift is
    // therefore zero.
    m_restPosition = Position(*m_node);
    // The names stand in the order of Kind, as the index is cast to it.
    const int own = IndexOfName(property, {"pos", "x", "y", "shift", "scale", "rot", "size", "active"});
    if (own >= 0) {
        m_kind = static_cast<Kind>(own);
    } else {
        FindMember(property);
    }
    // Without a member of its own, alpha is the last number of the color, and writing it leaves
    // the others alone.
    if (m_kind == Kind::None && property == "alpha") {
        FindMember("color");
        if (m_kind == Kind::Numbers) m_numbers = m_numbers.last(1);
    }
    m_rest = Read();
}

void AnimatedProperty::FindMember(std::string_view name) {
    const auto [component, field] = FindField(*m_node, name);
    if (!field || !field->parse) return;
    m_component = component;
    m_field = field;
    m_kind = field->numbers ? Kind::Numbers : Kind::Text;
    // The span does not own its floats, so Read and Write test the component's handle before they
    // use it.
    if (field->numbers) m_numbers = field->numbers(*component);
}

Vec4 AnimatedProperty::Read() const {
    Vec4 value(0);
    if (!m_node) return value;
    switch (m_kind) {
        case Kind::Position: return {Position(*m_node), 0};
        case Kind::X: return Vec4(m_node->AnchoredPosition().x);
        case Kind::Y: return Vec4(m_node->AnchoredPosition().y);
        case Kind::Shift: return {Position(*m_node) - m_restPosition, 0};
        case Kind::Scale: return {m_node->LocalScale(), 0};
        // Brings each angle into the range from -180 up to 180: 350 becomes -10, so a fade to 0
        // turns by 10 degrees and not by 350.
        case Kind::Rotation: return {glm::mod(m_node->LocalEulerAngles() + 180.f, 360.f) - 180.f, 0};
        case Kind::Size: return {m_node->SizeDelta(), 0, 0};
        case Kind::Active: return Vec4(m_node->IsActiveSelf());
        default:
            if (m_component) std::ranges::copy(m_numbers, &value.x);
            return value;
    }
}

void AnimatedProperty::Write(Vec4 value) {
    Node* node = m_node.Get();
    if (!node) return;
    switch (m_kind) {
        case Kind::Position: return node->SetAnchoredPosition(value);
        case Kind::X: return node->SetAnchoredPosition({value.x, node->AnchoredPosition().y});
        case Kind::Y: return node->SetAnchoredPosition({node->AnchoredPosition().x, value.x});
        case Kind::Shift: return node->SetAnchoredPosition(Vec2(m_restPosition) + Vec2(value));
        case Kind::Scale: return node->SetLocalScale(Vec3(value));
        case Kind::Rotation: return node->SetLocalEulerAngles(value);
        case Kind::Size: return node->SetSizeDelta(value);
        case Kind::Active: return node->SetActive(value.x != 0);
        default:
            // A text member has no numbers, so Rest ends here and leaves it as it is.
            if (!m_component || m_numbers.empty()) return;
            std::copy_n(&value.x, m_numbers.size(), m_numbers.begin());
            m_component->OnFieldsChanged();
    }
}

void AnimatedProperty::Write(std::string_view text) {
    // The flag goes on as 1 or 0 to the numeric Write. If the text is no flag, nothing happens,
    // since this kind has no component.
    if (bool active = false; m_kind == Kind::Active && ParseValue(text, active)) return Write(Vec4(active));
    if (m_component && m_field->parse(*m_component, text)) m_component->OnFieldsChanged();
}

bool AnimatedProperty::Accepts(std::string_view keyText) const {
    // Parsed into a newly created component, so that the check does not change the real one.
    if (m_kind == Kind::Text) return m_field->parse(*m_component->Type().create(), keyText);
    bool active = false;
    Color color;
    std::vector<float> numbers;
    return m_kind == Kind::Active ? ParseValue(keyText, active)
                                  : ParseValue(keyText, color) || ParseValue(keyText, numbers);
}

void AnimatedProperty::Rest() {
    Write(m_rest);
}

}  // namespace tidehall
