// Shows the big-bet effects of the betting games beside a head or seat, and keeps the idle ones for the next time.
#pragma once

#include <string>
#include <vector>

#include "framework/core/mono_singletion.h"
#include "framework/core/object_pool.h"

namespace tidehall {

class SmaleGameEffectControl : public MonoSingletion<SmaleGameEffectControl> {
public:
    struct Thresholds {
        int64_t high = 10'000'000;
        int64_t low = 5'000'000;
    };

    SmaleGameEffectControl();

    // The template for an amount; empty below the low threshold.
    static std::string PathFor(int64_t amount, Thresholds thresholds);
    // Beside a seat, towards the middle of the table. Seats 0 to 2 are on the left.
    static Vec2 SeatOffset(int seat);

    static void PlayEffect(Node& anchor, int64_t amount, Vec2 offset, Thresholds thresholds, float seconds);
    // An empty path or a missing template shows nothing.
    static void PlayEffect(Node& anchor, const std::string& path, Vec2 offset, float seconds);
    // Destroys every effect, playing or idle.
    static void ClearEffectPool();

private:
    struct SmaleGameEffect {
        std::string path;
        // Goes empty when the window that it plays in closes.
        Handle<Node> effect;
        float timer = 0;
    };

    void OnUpdate() override;
    void Release(const SmaleGameEffect& playing);

    PoolManager<std::string, Handle<Node>> m_effectPool;
    std::vector<SmaleGameEffect> m_playing;
};

}  // namespace tidehall
