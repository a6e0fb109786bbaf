// Where the world asks for feedback. Whatever shows it joins these lists; with nobody listening the world runs the
// same.
#pragma once

#include <span>
#include <string>

#include "base/callback.h"
#include "base/singletion.h"
#include "engine/scene/geometry.h"
#include "fish/session/tables/effect_types.h"

namespace tidehall {

class Fish;
class FishGame;

// A moment in a fish's life. The last three fields are 0 but for BeHit and Die.
struct FishMoment {
    FishGame& world;
    Fish& fish;
    EffectState state;
    int chairId = 0;
    int64_t score = 0;
    int ExtraMul = 0;
};

enum class FlyItem {
    jin_gold,
    yin_gold,
    diamond,
    huafen,
    Forzen,
    Lock,
    Call,
    ChristmaActivitie1,
    ChristmaActivitie2,
    ChristmaActivitie3,
};

// Items that fly from one screen point to another.
struct ItemFlight {
    Vec3 start;
    Vec3 end;
    // At least 1, and as large as the wire says.
    int64_t count;
    // Each item is one of these, drawn uniformly.
    std::span<const FlyItem> types;
};

class WorldEffects : public Singletion<WorldEffects> {
public:
    // Once a stay, with the fish scene loaded and before the first fish.
    CallbackList<FishGame&> OnWorldOpen;
    // Once a frame, before the world moves.
    CallbackList<> OnWorldUpdate;
    // A new table, or the end of the stay: whatever is in flight goes back to its pool.
    CallbackList<> OnWorldReset;
    // The end of the stay, after OnWorldReset: the pools go too.
    CallbackList<> OnWorldClear;

    CallbackList<const FishMoment&> OnTriggerEffect;
    // A bomb or fish king is dying, and takes the fish of these ids along. They are still alive during the call.
    CallbackList<FishGame&, Fish&, std::span<const int32_t>> OnSweep;
    // The name of a full-screen banner to queue.
    CallbackList<const std::string&> OnBanner;
    // A summoned fish is coming: time for the whirlpool.
    CallbackList<> OnSummon;

    CallbackList<const ItemFlight&> OnFlyGold;
    // The screen point, the score, and whether it is the own seat's.
    CallbackList<Vec3, int64_t, bool> OnScoreText;
};

}  // namespace tidehall
