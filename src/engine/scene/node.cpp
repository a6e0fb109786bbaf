/*
 * Keeps the tree of nodes: lookup, ownership, active state and destruction. A parent owns its
 * children, so moving a node takes its pointer out of one list and puts it in another. Changes to
 * a switch, a parent or the dying mark go through UpdateActive, which settles the flags and then
 * syncs the components concerned. Destruction runs callbacks, ends lives, and hands the memory to
 * the scene to free later.
 */
#include "engine/scene/node.h"

#include "base/checked.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/scene/cloner.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace tidehall {
namespace {

template <class T>
auto Locate(std::vector<std::unique_ptr<T>>& items, const T* item) {
    return std::ranges::find(items, item, &std::unique_ptr<T>::get);
}

// The item must be in the list: the iterator is used without a check for the end.
template <class T>
std::unique_ptr<T> Take(std::vector<std::unique_ptr<T>>& items, const T* item) {
    const auto at = Locate(items, item);
    std::unique_ptr<T> taken = std::move(*at);
    items.erase(at);
    return taken;
}

// Breadth first, so shallower matches are tried before deeper ones. For "Panel/Title", a Panel
// with no Title below it is passed over and the search goes on to the next Panel. There must be at
// least one step.
Node* SearchBelow(const Node& top, std::span<const std::string_view> steps) {
    std::vector<const Node*> queue{&top};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->Children()) {
            if (child->Name() == steps.front()) {
                if (steps.size() == 1) return child.get();
                if (Node* found = SearchBelow(*child, steps.subspan(1))) return found;
            }
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

}  // namespace

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const {
    const std::string above = m_parent ? m_parent->Path() : "";
    return above.empty() ? m_name : above + "/" + m_name;
}

void Node::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active) UpdateActive();
}

// Flags first and callbacks after, so that a callback sees a settled tree and may change it again.
void Node::UpdateActive() {
    if (!m_parent || m_active == (m_activeSelf && !m_dying && m_parent->m_active)) return;
    std::vector<Component*>& changed = Scene::Instance().m_changed;
    // The list is shared, and a callback may re-enter this method. An inner call appends after
    // these entries and trims back to them; the loop goes by index because the vector may
    // reallocate meanwhile.
    const size_t first = changed.size();
    SpreadActive(changed);
    for (size_t i = first, end = changed.size(); i < end; ++i) changed[i]->Sync();
    changed.resize(first);
}

void Node::SpreadActive(std::vector<Component*>& changed) {
    const bool active = m_activeSelf && !m_dying && m_parent->m_active;
    // An unchanged flag ends the walk: turning on a parent changes nothing below a child that is
    // switched off.
    if (std::exchange(m_active, active) == active) return;
    for (const auto& child : m_children) child->SpreadActive(changed);
    for (const auto& component : m_components) changed.push_back(component.get());
}

void Node::Destroy() {
    Scene::Instance().m_doomed.emplace_back(this);
}

void Node::DestroyNow() {
    // The dying mark also turns away a second call made from one of the callbacks below.
    if (!m_parent || !IsAlive() || std::exchange(m_dying, true)) return;
    UpdateActive();

    std::vector<Component*> components;
    Visit([&](Node& node) {
        for (const auto& component : node.m_components) components.push_back(component.get());
    });
    for (Component* component : components) {
        // An earlier callback may have rescued a node by moving it elsewhere.
        if (component->m_node->IsWithin(*this)) component->RunDestroy();
    }
    // Comes after the callbacks, so that they still find the nodes alive. The scene then holds the
    // detached subtree until FreeDead, so code further up the call stack can still touch it.
    EndSubtree();
    Scene::Instance().m_deadNodes.push_back(Detach());
}

void Node::EndSubtree() {
    Visit([](Node& node) {
        node.EndLife();
        for (const auto& component : node.m_components) {
            component->m_destroyed = true;
            component->m_running = false;
            component->StopAllRoutines();
            component->EndLife();
        }
    });
}

Handle<Node> Node::Child(int index) const {
    return HasIndex(m_children, index) ? m_children[index].get() : nullptr;
}

Handle<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : m_children) {
        // The first child with a matching name decides: with two children named A, "A/B" finds
        // nothing if B is only under the second.
        if (child->m_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? Handle<Node>(child.get()) : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Handle<Node> Node::Search(std::string_view path) const {
    return SearchBelow(*this, Split(path, '/'));
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name) {
    return Adopt(std::make_unique<Node>(std::move(name)));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& node = *m_children.emplace_back(std::move(child));
    node.m_parent = this;
    node.MarkStale();
    node.UpdateActive();
    return node;
}

Node& Node::Clone(Node& parent) const {
    return parent.Adopt(Cloner::Copy(*this));
}

std::unique_ptr<Node> Node::Detach() {
    return Take(std::exchange(m_parent, nullptr)->m_children, this);
}

void Node::SetParent(Node& parent, Keep keep) {
    if (!m_parent || !IsAlive() || m_dying) return;
    if (!parent.IsAlive() || parent.IsWithin(*this)) {
        Log::Error("{} cannot become a child of {}", Path(), parent.Path());
        return;
    }
    const Vec3 position = WorldPosition();
    const Vec3 scale = WorldScale();
    const Quat rotation = WorldRotation();

    parent.m_children.push_back(Detach());
    m_parent = &parent;
    MarkStale();
    if (keep == Keep::WorldPlace) {
        const Vec3 above = parent.WorldScale();
        // World scale 2 under a parent of world scale 4 gives local scale 0.5. If the parent is
        // flat on some axis, the local scale stays as it was.
        if (above.x * above.y * above.z != 0) SetLocalScale(scale / above);
        SetWorldRotation(rotation);
        SetWorldPosition(position);
    }
    UpdateActive();
}

void Node::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    // The index counts the siblings without this node. Of three children, SetAsLastSibling passes
    // 3, which is clamped to 2, the end of the shortened list.
    std::unique_ptr<Node> self = Take(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() {
    if (m_parent) SetSiblingIndex(m_parent->ChildCount());
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *m_components.emplace_back(std::move(component));
    attached.m_node = this;
    attached.Sync();
    return attached;
}

}  // namespace tidehall
