// Shows pooled copies of the fish scene's small templates below its node, each for a set time.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/object_pool.h"

namespace tidehall {

class TimedEffects : public Component {
    COMPONENT(TimedEffects)

public:
    TimedEffects();

    // Takes back everything that is showing.
    void ReleaseAll();

protected:
    // The template PathOf(name), at a point of this node. Nothing when it is missing, which is logged.
    Handle<Node> Show(const std::string& name, Vec2 point, float seconds);
    static std::string PathOf(const std::string& name) { return "Games/Fish3D/Scene/" + name; }
    // A screen point in this node's coordinates.
    Vec2 FromScreen(Vec3 point) const;

private:
    struct EffectItem {
        Handle<Node> effect;
        double endTime = 0;
    };

    void OnUpdate() override;
    void Release(Node& effect);

    PoolManager<std::string, Handle<Node>> m_pool;
    std::vector<EffectItem> m_showing;
};

}  // namespace tidehall
