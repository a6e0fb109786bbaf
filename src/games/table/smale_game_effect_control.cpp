/*
 * Runs short effects over other nodes and recycles them through a pool keyed by template path.
 * PlayEffect gets an effect from m_effectPool, hangs it on the anchor and records it in m_playing
 * with its seconds. OnUpdate counts those seconds down and passes finished effects to Release,
 * which hides them and puts them back in the pool under their path.
 */
#include "games/table/smale_game_effect_control.h"

#include "engine/scene/templates.h"

namespace tidehall {
namespace {

constexpr int kSeatsOnTheLeft = 3;
constexpr float kSeatDistance = 150;

}  // namespace

SmaleGameEffectControl::SmaleGameEffectControl()
    : m_effectPool(
          [this](const std::string& path) {
              // Null for a missing template makes PlayEffect return before it touches an effect.
              return Templates::Instance().Exists(path) ? Instantiate(path, GetNode()) : nullptr;
          },
          [](const std::string&, Handle<Node>& effect) { effect->DestroyNow(); }) {}

std::string SmaleGameEffectControl::PathFor(int64_t amount, Thresholds thresholds) {
    // The high threshold is tested first: with the defaults, 12,000,000 gives the 1000wan effect,
    // 7,000,000 the 500wan one and 4,999,999 an empty path.
    if (amount >= thresholds.high) return "ButtonEffects/1000wan";
    return amount >= thresholds.low ? "ButtonEffects/500wan" : "";
}

Vec2 SmaleGameEffectControl::SeatOffset(int seat) {
    return {seat < kSeatsOnTheLeft ? kSeatDistance : -kSeatDistance, 0};
}

void SmaleGameEffectControl::PlayEffect(Node& anchor, int64_t amount, Vec2 offset, Thresholds thresholds,
                                        float seconds) {
    PlayEffect(anchor, PathFor(amount, thresholds), offset, seconds);
}

void SmaleGameEffectControl::PlayEffect(Node& anchor, const std::string& path, Vec2 offset, float seconds) {
    // An empty path, as PathFor gives for a small amount, ends here without asking for the
    // instance.
    const Handle<SmaleGameEffectControl> control = path.empty() ? nullptr : Instance();
    const Handle<Node> effect = control ? control->m_effectPool.Get(path) : nullptr;
    if (!effect) return;
    effect->SetParent(anchor);
    effect->SetLocalPosition(Vec3(offset, 0));
    effect->SetActive(true);
    control->m_playing.push_back({path, effect, seconds});
}

void SmaleGameEffectControl::ClearEffectPool() {
    const Handle<SmaleGameEffectControl> control = Existing();
    if (!control) return;
    // Playing effects go into the pool first, so that ClearAll reaches them together with the idle
    // ones.
    for (const SmaleGameEffect& playing : std::exchange(control->m_playing, {})) control->Release(playing);
    control->m_effectPool.ClearAll();
}

void SmaleGameEffectControl::OnUpdate() {
    std::erase_if(m_playing, [this](const SmaleGameEffect& playing) {
        // Expiry is tested before this frame's time is taken off, so an effect that runs out now
        // is released at the next update. With 0.1 seconds and frames of 0.04, it is released in
        // the fourth update.
        if (playing.timer > 0) return false;
        Release(playing);
        return true;
    });
    for (SmaleGameEffect& playing : m_playing) playing.timer -= Time::Delta();
}

void SmaleGameEffectControl::Release(const SmaleGameEffect& playing) {
    if (!playing.effect) return;
    playing.effect->SetActive(false);
    // Moved off the anchor, since an idle effect left there would be destroyed along with the
    // anchor's window.
    playing.effect->SetParent(GetNode());
    m_effectPool.Add(playing.path, playing.effect);
}

}  // namespace tidehall
