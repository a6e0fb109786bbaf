// One shot in flight. It homes on its locked fish or bounces off the edges of the screen, until it hits.
#pragma once

#include "engine/scene/component.h"
#include "fish/session/fish/f_collider.h"
#include "fish/session/world/model_pool.h"
#include "net/protocol/records/fish_types.h"

namespace tidehall {

class FishGame;
class ScreenProjection;

struct BulletStruct {
    int id = 0;
    int chairId = 0;
    // The shot's multiplier.
    int lv = 0;
    // The cannon's skin, which chooses the models of the bullet and its net.
    int gunId = 0;
    enBulletType type = enBulletType::Normal;
    int lockFish = -1;
    // In screen pixels.
    Vec3 origin_pos{0};
    Vec3 origin_dir{0};
};

// The top of a bullet's template, whose picture points up.
class BulletInfo : public Component {
    COMPONENT(BulletInfo)

public:
    // Of the hit sphere, in the model's own units.
    float radius = 0;
};

// The direction after the first edge that the point has reached on its way out, or else the same direction.
Vec2 Bounce(Vec2 point, Vec2 dir, const Rect& range);

class Bullet {
public:
    // The model must have a BulletInfo.
    Bullet(const BulletStruct& data, Handle<Node> model);

    // Turns and moves, and gives the circle that the bullet then covers.
    FCollider3D Fly(const FishGame& world, const ScreenProjection& view);
    FCollider3D Collider(const ScreenProjection& view) const;
    void OnDie() { m_remove = true; }

    const BulletStruct& Data() const { return m_data; }
    const Handle<Node>& Model() const { return m_model; }
    // In the bullet layer.
    Vec2 Position() const { return m_position; }
    Vec2 Dirction() const { return m_dir; }
    bool Remove() const { return m_remove; }

private:
    void SetDirction(Vec2 dir);

    BulletStruct m_data;
    Handle<Node> m_model;
    Vec2 m_position{0};
    Vec2 m_dir{0};
    // Both in the units of the bullet layer.
    float m_speed;
    float m_radius;
    bool m_remove = false;
};

}  // namespace tidehall
