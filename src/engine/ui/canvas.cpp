/*
 * Keeps the canvas node as large as its camera's view and converts points between screen and node
 * space. Creation, start, a screen resize and a new match value lead to Fit, which divides the
 * screen by ScaleFactor. The conversions go through world space; without a camera, world and
 * screen coordinates count as the same.
 */
#include "engine/ui/canvas.h"

#include <glm/common.hpp>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/ui/event_system.h"

namespace tidehall {

DEFINE_COMPONENT(Canvas, Drawable, m_match)

void Canvas::OnCreate() {
    EventSystem::Instance().Join(*this);
    Screen::Instance().OnResize.Add(this, &Canvas::Fit);
    Fit();
}

void Canvas::SetMatch(float match) {
    m_match = Clamp01(match);
    Fit();
}

float Canvas::ScaleFactor() const {
    // On a 2732 x 768 screen the ratios are 2 and 1: unset gives 1, a match of 0 gives 2, and 0.5
    // gives about 1.41.
    const Vec2 ratio = Screen::Instance().Size() / kReferenceSize;
    if (m_match < 0) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - m_match) * std::pow(ratio.y, m_match);
}

void Canvas::Fit() {
    const Vec2 size = Screen::Instance().Size() / ScaleFactor();
    GetNode().SetSize(size);
    if (const Handle<Camera> camera = Camera::For(GetNode())) {
        // The node is size.y units high and the view twice HalfHeight, so this quotient makes the
        // two heights equal.
        GetNode().SetLocalScale(2 * camera->HalfHeight() / size.y);
    }
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
    const Handle<Camera> camera = Camera::For(node);
    const Vec2 world = camera ? Vec2(camera->ScreenToWorld({screenPoint, 0})) : screenPoint;
    return node.WorldToLocal({world, node.WorldPosition().z});
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
    const Handle<Camera> camera = Camera::For(node);
    const Vec3 world = node.LocalToWorld({localPoint, 0});
    return camera ? camera->WorldToScreen(world) : world;
}

Rect ScreenRect(const Node& node) {
    const Rect box = node.LocalRect();
    const Vec2 first = LocalToScreen(node, box.min);
    Rect bounds{first, first};
    // Under rotation any corner can be the outermost, so two opposite ones would not do.
    for (const Vec2& corner : {Vec2(box.min.x, box.max.y), box.max, Vec2(box.max.x, box.min.y)}) {
        const Vec2 point = LocalToScreen(node, corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

}  // namespace tidehall
