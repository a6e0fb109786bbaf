// The net that opens where a bullet has hit. It covers fish in its first step only, and then just shows for a while.
#pragma once

#include <span>
#include <vector>

#include "fish/session/fish/fish_info.h"
#include "fish/session/world/bullet.h"

namespace tidehall {

// The top of a net's template.
class FishNetInfo : public Component {
    COMPONENT(FishNetInfo)

public:
    // Its life, in seconds of game time.
    float time = 3;
    std::vector<HitSphere> collders;
};

// The fish that the net of one shot covers.
struct NetReport {
    const BulletStruct& shot;
    std::span<const int> fishIds;
};

class FishNet {
public:
    FishNet(const Bullet& bullet, Handle<Node> model);

    // Calls `cover` with each of the net's circles in its first step.
    template <class Cover>
    void OnUpdate(const ScreenProjection& view, Cover cover) {
        if (!m_isOpen) {
            Open();
            for (const HitSphere& sphere : m_info->collders) cover(CircleOf(sphere, view));
        }
        m_remove = Time::Now() >= m_endTime;
    }

    const BulletStruct& Shot() const { return m_shot; }
    const Handle<Node>& Model() const { return m_model; }
    bool Remove() const { return m_remove; }

private:
    void Open();
    FCollider3D CircleOf(const HitSphere& sphere, const ScreenProjection& view) const;

    BulletStruct m_shot;
    Handle<Node> m_model;
    Handle<FishNetInfo> m_info;
    Vec2 m_position;
    double m_endTime;
    bool m_isOpen = false;
    bool m_remove = false;
};

}  // namespace tidehall
