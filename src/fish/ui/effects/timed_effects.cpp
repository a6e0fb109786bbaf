/*
 * Lends out copies of templates from a pool keyed by name. Show places a copy and lists it in
 * m_showing with its end time; OnUpdate and ReleaseAll take it off that list and hand it back
 * through Release, so a copy returns to the pool once.
 */
#include "fish/ui/effects/timed_effects.h"

#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates.h"

namespace tidehall {

DEFINE_COMPONENT(TimedEffects, Component)

TimedEffects::TimedEffects()
    : m_pool([this](const std::string& name) {
          Handle<Node> made = Instantiate(PathOf(name), GetNode());
          // Hidden until Show has placed it.
          if (made) made->SetActive(false);
          return made;
      }) {}

Handle<Node> TimedEffects::Show(const std::string& name, Vec2 point, float seconds) {
    Handle<Node> effect = m_pool.Get(name);
    if (!effect) return nullptr;
    effect->SetLocalPosition({point, 0});
    effect->SetActive(true);
    m_showing.push_back({effect, Time::Now() + seconds});
    return effect;
}

Vec2 TimedEffects::FromScreen(Vec3 point) const {
    return GetNode().WorldToLocal(Camera::For(GetNode())->ScreenToWorld(point));
}

// An effect is still drawn in the frame in which its time runs out.
void TimedEffects::OnUpdate() {
    // For an end at 10.00 and frames at 9.99, 10.01 and 10.03, the copy is still there at 10.01
    // and goes at 10.03.
    const double lastFrame = Time::Now() - Time::Delta();
    std::erase_if(m_showing, [&](const EffectItem& item) {
        if (item.endTime < lastFrame) Release(*item.effect);
        return item.endTime < lastFrame;
    });
}

void TimedEffects::ReleaseAll() {
    // The list is emptied before the copies go back, so a later update cannot release them again.
    for (const EffectItem& item : std::exchange(m_showing, {})) Release(*item.effect);
}

// A copy keeps its template's name, which is its pool's key.
void TimedEffects::Release(Node& effect) {
    effect.SetActive(false);
    m_pool.Add(effect.Name(), effect);
}

}  // namespace tidehall
