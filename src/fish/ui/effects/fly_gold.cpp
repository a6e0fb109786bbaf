/*
 * Both components listen to WorldEffects and draw with the pooled copies of TimedEffects. FlyGold
 * keeps a record in m_items for each model in flight, and every late update places it on one of
 * two arcs by its age. Hiding the model is left to the timer given to Show, so that time and the
 * flight's two stages must add up to the same length.
 */
#include "fish/ui/effects/fly_gold.h"

#include "base/log.h"
#include "base/random.h"
#include "engine/scene/component_type.h"
#include "engine/ui/sprite_text.h"
#include "fish/session/views/world_effects.h"

namespace tidehall {
namespace {

// By FlyItem: the models, and the names that the log gives the items.
constexpr const char* kModels[] = {
    "jin_Gold",           "yin_Gold",           "Diamond",           "taoxin", "Forzen", "Lock", "Call",
    "ChristmaActivitie1", "ChristmaActivitie2", "ChristmaActivitie3"};
// The same index reads both tables, so their order must match too; the assertion compares only the
// lengths.
constexpr const char* kItemNames[] = {
    "jin_gold",           "yin_gold",           "diamond",           "huafen", "Forzen", "Lock", "Call",
    "ChristmaActivitie1", "ChristmaActivitie2", "ChristmaActivitie3"};
static_assert(std::size(kModels) == std::size(kItemNames));

// Pixels to the right of the fish.
constexpr float kScoreOffset = 70;
constexpr float kScoreSeconds = 2;

// The rise is read at the share of the way covered, not at the time, and grows with the distance:
// from (0, 0) to (300, 400) a rise of 0.2 lifts the item by 100.
Vec2 OnArc(Vec2 from, Vec2 to, float fraction, const Curve& progress, const Curve& rise) {
    const float along = progress.Evaluate(fraction);
    return Lerp(from, to, along) + Vec2(0, glm::distance(from, to) * rise.Evaluate(along));
}

}  // namespace

DEFINE_COMPONENT(FlyGold, TimedEffects, m_range, m_time, m_time1, m_posAc, m_offsetAc, m_posAc1, m_offsetAc1)

void FlyGold::OnCreate() {
    WorldEffects::Instance().OnFlyGold.Add(this, &FlyGold::Add);
    WorldEffects::Instance().OnWorldReset.Add(this, [this] {
        // Records and models go together. A record left behind would go on moving a model that the
        // pool may have lent out again.
        m_items.clear();
        ReleaseAll();
    });
}

void FlyGold::Add(const ItemFlight& flight) {
    Random& random = Random::Shared();
    // Clamped in 64 bits before the cast, so a huge amount cannot wrap. Zero or less gives no
    // models, and the division by count is not reached.
    const int count = static_cast<int>(std::clamp<int64_t>(flight.count, 0, kMostModels));
    const Vec2 start = FromScreen(flight.start), end = FromScreen(flight.end);
    for (int i = 0; i < count; ++i) {
        // The range is in pixels around the fish.
        const Vec3 scatter{random.Range(m_range.min.x, m_range.max.x), random.Range(m_range.min.y, m_range.max.y), 0};
        // The second stage grows from item to item. With 4 items and an m_time1 of 1 it lasts 1,
        // 1.25, 1.5 and 1.75 seconds, so they set off together and arrive one by one.
        const float travelTime = static_cast<float>(i) / static_cast<float>(count) + m_time1;
        const auto item = static_cast<size_t>(random.Pick(flight.types));
        const Handle<Node> model = Show(kModels[item], start, m_time + travelTime);
        if (!model) {
            // One missing model ends the rest of the drop; the items already started fly on.
            Log::Error("FlyGold no type:{}", kItemNames[item]);
            return Log::Error("No FlyGold:{}", kItemNames[item]);
        }
        m_items.push_back({model, start, FromScreen(flight.start + scatter), end, Time::Now(), travelTime});
    }
}

bool FlyGold::Move(const TFGroup& item) const {
    const auto age = static_cast<float>(Time::Now() - item.startTime);
    // Negative during the first stage, then 0 to 1. With an m_time of 0.5 and a travelTime of
    // 1.25, an age of 0.25 is halfway along the first arc and an age of 1.125 halfway along the
    // second.
    const float travelled = (age - m_time) / item.travelTime;
    const Vec2 place = travelled < 0 ? OnArc(item.start, item.scatter, age / m_time, m_posAc, m_offsetAc)
                                     : OnArc(item.scatter, item.end, travelled, m_posAc1, m_offsetAc1);
    item.model->SetLocalPosition({place, 0});
    return travelled < 1;
}

void FlyGold::OnLateUpdate() {
    std::erase_if(m_items, [this](const TFGroup& item) { return !Move(item); });
}

DEFINE_COMPONENT(TxtGold, TimedEffects)

void TxtGold::OnCreate() {
    WorldEffects::Instance().OnScoreText.Add(this, &TxtGold::CreateTxtGold);
    WorldEffects::Instance().OnWorldReset.Add(this, &TxtGold::ReleaseAll);
}

void TxtGold::CreateTxtGold(Vec3 screenPoint, int64_t score, bool isOwn) {
    const Vec2 point = FromScreen(screenPoint + Vec3(kScoreOffset, 0, 0));
    if (const Handle<Node> text = Show(isOwn ? "jinText" : "yinText", point, kScoreSeconds)) {
        text->GetComponentInChildren<SpriteText>()->SetText("+" + std::to_string(score));
    }
}

}  // namespace tidehall
