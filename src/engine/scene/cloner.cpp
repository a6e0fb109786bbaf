#include "engine/scene/cloner.h"

#include "engine/scene/component_type.h"

namespace tidehall {

std::unique_ptr<Node> Cloner::CopyShape(const Node& original) {
    auto copy = std::make_unique<Node>(original.m_name);
    original.m_twin = copy.get();
    copy->m_place = original.m_place;
    copy->m_activeSelf = original.m_activeSelf;
    for (const auto& component : original.m_components) {
        if (const auto create = component->Type().create) component->m_twin = &copy->Attach(create());
    }
    for (const auto& child : original.m_children) copy->Adopt(CopyShape(*child));
    return copy;
}

std::unique_ptr<Node> Cloner::Copy(const Node& original) {
    std::unique_ptr<Node> copy = CopyShape(original);
    original.Visit([](Node& node) {
        for (const auto& component : node.m_components) {
            if (!component->m_twin) continue;
            for (const Field& field : component->Type().fields) {
                if (field.copy) field.copy(*component, *component->m_twin);
            }
        }
    });
    original.Visit([](Node& node) {
        node.m_twin = nullptr;
        for (const auto& component : node.m_components) component->m_twin = nullptr;
    });
    return copy;
}

}  // namespace tidehall
