/*
 * Keeps the created cameras in a list sorted by order, finds the one that draws a node, and
 * converts between world points and screen pixels. A camera enters the list in OnCreate and leaves
 * it in OnDestroy, whether or not it is enabled.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/singletion.h"
#include "engine/assets/texture.h"
#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

struct Cameras : Singletion<Cameras> {
    std::vector<Camera*> byOrder;

    void Sort() {
        // Stable, so cameras of equal order stay in the order of their creation.
        std::stable_sort(byOrder.begin(), byOrder.end(), [](auto* a, auto* b) { return a->Order() < b->Order(); });
    }
};

}  // namespace

DEFINE_COMPONENT(Camera, Component, m_halfHeight, m_order, m_main, m_clearColor)

Handle<Camera> Camera::Main() {
    Camera* lowest = nullptr;
    for (Camera* camera : All()) {
        if (!camera->IsActiveAndEnabled() || camera->m_target) continue;
        if (camera->m_main) return camera;
        // The list ascends, so the first one met is the lowest.
        if (!lowest) lowest = camera;
    }
    return lowest;
}

Handle<Camera> Camera::For(const Node& node) {
    // Climbs from the node itself, so the nearest world with a camera wins over those around it.
    for (const Node* world = &node; world; world = world->Parent()) {
        for (Camera* camera : All()) {
            if (camera->GetNode().Parent() == world) return camera;
        }
    }
    return Main();
}

std::span<Camera* const> Camera::All() {
    return Cameras::Instance().byOrder;
}

void Camera::OnCreate() {
    Cameras::Instance().byOrder.push_back(this);
    Cameras::Instance().Sort();
}

void Camera::OnDestroy() {
    if (Cameras* cameras = Cameras::Existing()) std::erase(cameras->byOrder, this);
}

Vec2 Camera::PixelSize() const {
    return m_target ? m_target->Size() : Screen::Instance().Size();
}

Mat4 Camera::WorldToScreenMatrix() const {
    // A point goes through these steps from the last to the first: move, turn, scale, centre. With
    // a half height of 10 on 768 pixels, one unit is 38.4 pixels.
    const Mat4 centred = glm::translate(Mat4(1), Vec3(PixelSize() * 0.5f, 0));
    const Mat4 zoomed = glm::scale(centred, Vec3(Vec2(PixelsPerUnit()), 1));
    // The conjugate undoes a rotation only for a unit quaternion, hence the normalize.
    const Mat4 turned = zoomed * glm::mat4_cast(glm::conjugate(glm::normalize(GetNode().WorldRotation())));
    return glm::translate(turned, -GetNode().WorldPosition());
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(glm::normalize(GetNode().WorldRotation())) * (point - GetNode().WorldPosition());
    return {Vec2(seen) * PixelsPerUnit() + PixelSize() * 0.5f, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) - PixelSize() * 0.5f) / PixelsPerUnit(), point.z);
    return GetNode().WorldPosition() + glm::normalize(GetNode().WorldRotation()) * seen;
}

}  // namespace tidehall
