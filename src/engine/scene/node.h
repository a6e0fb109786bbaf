// A named thing in the scene: ordered children, components, and a place.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/handle.h"
#include "engine/scene/geometry.h"

namespace tidehall {

class Component;

class Node : public Owner {
public:
    // A node outside the scene: nothing on it runs until it is adopted.
    explicit Node(std::string name);
    ~Node();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The names from the top down, joined by "/".
    std::string Path() const;

    // --- Life

    void SetActive(bool active);
    // The node's own switch.
    bool IsActiveSelf() const { return m_activeSelf; }
    // Whether the node is in the scene with its own and all its ancestors' switches on.
    bool IsActive() const { return m_active; }

    // At the end of this frame's updates.
    void Destroy();
    // Runs the callbacks and empties every handle now. The memory stays until the frame is over.
    void DestroyNow();

    // --- Tree

    Node* Parent() const { return m_parent; }
    // For walks that do not change the tree.
    std::span<const std::unique_ptr<Node>> Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Handle<Node> Child(int index) const;
    // By a path of direct children: "MainPanel/Title".
    Handle<Node> Find(std::string_view path) const;
    // By a path whose every step may lie at any depth; the nearest match wins.
    Handle<Node> Search(std::string_view path) const;
    bool IsWithin(const Node& ancestor) const;

    Node& AddChild(std::string name);
    Node& Adopt(std::unique_ptr<Node> child);
    // A copy of the subtree, as the last child of `parent`. Components keep their template fields and nothing else;
    // references inside the subtree point to the copies.
    Node& Clone(Node& parent) const;

    enum class Keep { LocalPlace, WorldPlace };
    // Makes this the parent's last child.
    void SetParent(Node& parent, Keep keep = Keep::LocalPlace);
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // --- Components

    std::span<const std::unique_ptr<Component>> Components() const { return m_components; }
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }

    // The first component that is a T, which may also be an interface; null if there is none.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Handle<T> GetComponent() const {
        return FindComponent<T>();
    }

    // The component on the node that Search finds.
    template <class T>
    Handle<T> Search(std::string_view path) const {
        const Handle<Node> node = Search(path);
        return node ? node->GetComponent<T>() : nullptr;
    }

    // These three include the node itself and hidden nodes.
    template <class T>
    Handle<T> GetComponentInParent() const {
        for (const Node* node = this; node; node = node->m_parent) {
            if (T* match = node->FindComponent<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    Handle<T> GetComponentInChildren() const {
        if (T* match = FindComponent<T>()) return match;
        for (const auto& child : m_children) {
            if (Handle<T> match = child->GetComponentInChildren<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren() const {
        std::vector<Handle<T>> matches;
        Visit([&](const Node& node) {
            if (T* match = node.FindComponent<T>()) matches.emplace_back(match);
        });
        return matches;
    }

    // Parents before children. The visitor must not change the tree.
    template <class F>
    void Visit(F&& visitor) const {
        visitor(const_cast<Node&>(*this));
        for (const auto& child : m_children) child->Visit(visitor);
    }

    // --- Place. The local position is measured from the parent's pivot, the anchored position from the anchors.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec2 AnchoredPosition() const { return {m_place.position.x, m_place.position.y}; }
    void SetAnchoredPosition(Vec2 position);
    Vec3 LocalScale() const { return m_place.scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    Quat LocalRotation() const { return m_place.rotation; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 LocalEulerAngles() const { return QuatToEuler(m_place.rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }
    // The turn about z alone.
    float Angle() const { return LocalEulerAngles().z; }
    void SetAngle(float degrees) { SetLocalEulerAngles({0, 0, degrees}); }

    Vec3 WorldPosition() const { return Vec3(WorldMatrix()[3]); }
    void SetWorldPosition(Vec3 position);
    Quat WorldRotation() const;
    void SetWorldRotation(const Quat& rotation);
    Vec3 WorldScale() const;
    const Mat4& WorldMatrix() const {
        if (m_stale) Refresh();
        return m_world;
    }
    Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
    // Under a scale of 0 the answer is the origin.
    Vec3 WorldToLocal(Vec3 point) const;

    // --- Box. Anchors are fractions of the parent's box; the size is their span plus the size delta.

    Vec2 Size() const {
        if (m_stale) Refresh();
        return m_size;
    }
    void SetSize(Vec2 size);
    Vec2 SizeDelta() const { return m_place.sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Pivot() const { return m_place.pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchorMin() const { return m_place.anchorMin; }
    Vec2 AnchorMax() const { return m_place.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    // Covers the parent's box exactly.
    void FillParent();
    // The box in the node's own coordinates.
    Rect LocalRect() const { return {-Size() * m_place.pivot, Size() * (1.f - m_place.pivot)}; }

private:
    friend class Cloner;
    friend class Component;
    friend class Scene;

    struct Place {
        Vec3 position{0};
        Vec3 scale{1};
        Quat rotation{1, 0, 0, 0};
        Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, sizeDelta{0};
    };

    Vec2 AnchorPoint() const;
    void Refresh() const;
    void MarkStale();

    void UpdateActive();
    void SpreadActive(std::vector<Component*>& changed);
    void EndSubtree();
    std::unique_ptr<Node> Detach();

    std::string m_name;
    Node* m_parent = nullptr;
    mutable Node* m_twin = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Place m_place;
    mutable Mat4 m_world{1};
    mutable Vec2 m_size{0};
    // A stale node's descendants are all stale too.
    mutable bool m_stale = true;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_dying = false;
};

}  // namespace tidehall
