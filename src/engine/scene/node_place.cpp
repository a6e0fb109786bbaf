// Where a node is: its transform and its box.
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"

namespace tidehall {

void Node::MarkStale() {
    if (std::exchange(m_stale, true)) return;
    for (const auto& child : m_children) child->MarkStale();
}

Vec2 Node::AnchorPoint() const {
    if (!m_parent) return Vec2(0);
    const Vec2 anchor = m_place.anchorMin + (m_place.anchorMax - m_place.anchorMin) * m_place.pivot;
    // Anchors at (1, 1) in a 200 by 100 parent whose pivot is its centre give (100, 50).
    return (anchor - m_parent->m_place.pivot) * m_parent->Size();
}

void Node::Refresh() const {
    const glm::mat3 turn = glm::mat3_cast(m_place.rotation);
    const Vec3 scale = m_place.scale;
    m_world = Mat4(Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0),
                   Vec4(LocalPosition(), 1));
    m_size = m_place.sizeDelta;
    if (m_parent) {
        // WorldMatrix refreshes a stale parent, which is why its m_size can be read directly on
        // the next line. It also leaves no stale ancestor above a refreshed node, and MarkStale
        // relies on that when it stops early.
        m_world = m_parent->WorldMatrix() * m_world;
        // A parent 200 wide, anchors from 0 to 1 and a delta of -20 make a width of 180.
        m_size += m_parent->m_size * (m_place.anchorMax - m_place.anchorMin);
    }
    m_stale = false;
}

Vec3 Node::LocalPosition() const {
    return m_place.position + Vec3(AnchorPoint(), 0);
}

void Node::SetLocalPosition(Vec3 position) {
    // What is stored is the offset from the present anchor point, so the local position may shift
    // when the parent's box changes.
    m_place.position = position - Vec3(AnchorPoint(), 0);
    MarkStale();
}

void Node::SetAnchoredPosition(Vec2 position) {
    m_place.position = {position, m_place.position.z};
    MarkStale();
}

void Node::SetLocalScale(Vec3 scale) {
    m_place.scale = scale;
    MarkStale();
}

void Node::SetLocalRotation(const Quat& rotation) {
    m_place.rotation = rotation;
    MarkStale();
}

void Node::SetWorldPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->WorldToLocal(position) : position);
}

Quat Node::WorldRotation() const {
    return m_parent ? m_parent->WorldRotation() * m_place.rotation : m_place.rotation;
}

void Node::SetWorldRotation(const Quat& rotation) {
    // For a unit quaternion the conjugate is the inverse.
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->WorldRotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_place.scale : m_place.scale;
}

Vec3 Node::WorldToLocal(Vec3 point) const {
    glm::mat3 axes(WorldMatrix());
    // Flat things are often scaled to no depth at all.
    if (axes[2] == Vec3(0)) axes[2] = Normalized(glm::cross(axes[0], axes[1]));
    if (std::abs(glm::determinant(axes)) < 1e-30f) return Vec3(0);
    return glm::inverse(axes) * (point - WorldPosition());
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(m_parent ? size - m_parent->Size() * (m_place.anchorMax - m_place.anchorMin) : size);
}

void Node::SetSizeDelta(Vec2 delta) {
    if (std::exchange(m_place.sizeDelta, delta) != delta) MarkStale();
}

void Node::SetPivot(Vec2 pivot) {
    // The anchored position stays, so the box moves around it: 100 wide, it spans -50 to 50 at
    // pivot 0.5, and 0 to 100 at pivot 0.
    m_place.pivot = pivot;
    MarkStale();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    m_place.anchorMin = min;
    m_place.anchorMax = max;
    MarkStale();
}

void Node::FillParent() {
    // With anchors 0 and 1 the anchor point lies at the node's own pivot within the parent's box,
    // so position 0 fits whatever the pivot. Scale and rotation are left alone.
    m_place.position = Vec3(0);
    m_place.sizeDelta = Vec2(0);
    SetAnchors(Vec2(0), Vec2(1));
}

}  // namespace tidehall
