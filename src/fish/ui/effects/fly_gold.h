// Coins and drops that burst out of a caught fish and then travel, one after another, to the catching seat.
#pragma once

#include <vector>

#include "engine/animation/curve.h"
#include "fish/ui/effects/timed_effects.h"

namespace tidehall {

struct ItemFlight;

class FlyGold : public TimedEffects {
    COMPONENT(FlyGold)

public:
    // A drop of any amount flies as at most this many models.
    static constexpr int kMostModels = 30;

private:
    struct TFGroup {
        Handle<Node> model;
        Vec2 start, scatter, end;
        double startTime = 0;
        float travelTime = 0;
    };

    void OnCreate() override;
    void OnLateUpdate() override;

    void Add(const ItemFlight& flight);
    // False once it has arrived.
    bool Move(const TFGroup& item) const;

    // Where the items scatter to, in pixels around the fish.
    Rect m_range;
    // Each stage has a length, a progress by time, and a rise by progress in shares of the distance.
    float m_time = 0, m_time1 = 0;
    Curve m_posAc, m_offsetAc, m_posAc1, m_offsetAc1;

    std::vector<TFGroup> m_items;
};

// The "+score" beside a caught fish.
class TxtGold : public TimedEffects {
    COMPONENT(TxtGold)

private:
    void OnCreate() override;
    void CreateTxtGold(Vec3 screenPoint, int64_t score, bool isOwn);
};

}  // namespace tidehall
