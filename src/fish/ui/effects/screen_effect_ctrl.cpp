#include "fish/ui/effects/screen_effect_ctrl.h"

#include "engine/scene/component_type.h"
#include "engine/scene/templates.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/views/fish_hud.h"
#include "fish/session/views/world_effects.h"

namespace tidehall {

DEFINE_COMPONENT(ScreenEffectCtrl, Component)

void ScreenEffectCtrl::OnCreate() {
    WorldEffects::Instance().OnBanner.Add(this, &ScreenEffectCtrl::AddEffectToQueue);
    WorldEffects::Instance().OnWorldReset.Add(this, [this] { m_effectQueue.clear(); });
}

void ScreenEffectCtrl::OnUpdate() {
    if (m_effectQueue.empty() || m_showing.IsRunning()) return;
    m_showing = StartRoutine(FishEffect(m_effectQueue.front()));
    m_effectQueue.pop_front();
}

Routine ScreenEffectCtrl::FishEffect(std::string name) {
    constexpr float kBannerSeconds = 4;
    // Over the whole HUD, buttons and seats included; without a HUD there is nothing to show it on, and the queue
    // still waits its time.
    const Handle<FishHud> hud = FishGameMgr::Instance() ? FishGameMgr::Instance()->Hud() : nullptr;
    const Handle<Node> banner = hud ? Instantiate("Games/Fish3D/Effect/" + name, hud->GetNode()) : nullptr;
    co_await Seconds(kBannerSeconds);
    if (banner) banner->Destroy();
}

}  // namespace tidehall
