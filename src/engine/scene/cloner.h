// Copies a subtree, field by field.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tidehall {

class Cloner {
public:
    // The copy is outside the scene.
    static std::unique_ptr<Node> Copy(const Node& original);

    // During a copy: the copy of something inside the subtree, or the thing itself when it lies outside.
    static Node* Twin(Node* node) { return node && node->m_twin ? node->m_twin : node; }
    static Component* Twin(Component* component) {
        return component && component->m_twin ? component->m_twin : component;
    }

private:
    static std::unique_ptr<Node> CopyShape(const Node& original);
};

}  // namespace tidehall
