#include "fish/session/world/bullet.h"

#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "fish/session/fish/fish.h"
#include "fish/session/scene/scene_const.h"
#include "fish/session/world/fish_game.h"
#include "fish/session/world/screen_projection.h"

namespace tidehall {
namespace {

// Pixels. A target nearer than this gives no direction.
constexpr float kOnTarget = 0.5f;

}  // namespace

DEFINE_COMPONENT(BulletInfo, Component, radius)

Vec2 Bounce(Vec2 point, Vec2 dir, const Rect& range) {
    if ((point.x <= range.min.x && dir.x < 0) || (point.x >= range.max.x && dir.x > 0)) return {-dir.x, dir.y};
    if ((point.y <= range.min.y && dir.y < 0) || (point.y >= range.max.y && dir.y > 0)) return {dir.x, -dir.y};
    return dir;
}

Bullet::Bullet(const BulletStruct& data, Handle<Node> model) : m_data(data), m_model(std::move(model)) {
    const SceneConst& scene = SceneConst::Instance();
    m_speed = scene.BulletSpeed * scene.bullectScale;
    m_radius = m_model->GetComponent<BulletInfo>()->radius * m_model->LocalScale().z;
    m_position = scene.BulletParent->WorldToLocal(scene.GameCamera->ScreenToWorld(data.origin_pos));
    m_model->SetLocalPosition({m_position, 0});
    SetDirction(data.origin_dir);
    m_model->SetActive(true);
}

FCollider3D Bullet::Fly(const FishGame& world, const ScreenProjection& view) {
    // A fish past the end of its path is out of sight, and its bullets fly on as if it had gone.
    if (const Fish* target = world.GetFish(m_data.lockFish, true); target && !target->IsParked()) {
        const Vec2 way = target->ScreenPosition() - view.Point(m_position);
        if (glm::length(way) >= kOnTarget) SetDirction(glm::normalize(way));
    } else {
        // A lock that was lost is not taken up again.
        m_data.lockFish = -1;
        SetDirction(Bounce(m_position, m_dir, SceneConst::Instance().bulletRect));
    }
    m_position += m_dir * m_speed;
    m_model->SetLocalPosition({m_position, 0});
    return Collider(view);
}

FCollider3D Bullet::Collider(const ScreenProjection& view) const {
    return view.Circle(m_position, m_radius);
}

void Bullet::SetDirction(Vec2 dir) {
    if (std::exchange(m_dir, dir) != dir) m_model->SetAngle(std::atan2(-dir.x, dir.y) * kRadToDeg);
}

}  // namespace tidehall
