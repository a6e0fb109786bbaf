/*
 * Plays one torpedo as a routine on its own node: a straight drop, then the explosion clip with
 * onArrival called at its start, then the node's end.
 */
#include "fish/session/world/yu_lei_ctl.h"

#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates.h"
#include "fish/session/scene/scene_const.h"
#include "fish/session/views/world_effects.h"

namespace tidehall {
namespace {

constexpr const char* kSingle = "Games/Fish3D/Scene/yuleixiaoguo";
constexpr const char* kSalvo = "Games/Fish3D/Scene/duogeyuleixiaoguo";
constexpr const char* kExplosion = "yuleibaozha";
constexpr float kFlightSeconds = 0.3f;
constexpr float kPixelsAboveScreen = 100;

}  // namespace

DEFINE_COMPONENT(YuLeiCTL, Component)

void YuLeiCTL::Creat(bool isSalvo, Vec3 screenPoint, Callback<> onArrival) {
    const Handle<YuLeiCTL> torpedo =
        Instantiate<YuLeiCTL>(isSalvo ? kSalvo : kSingle, *SceneConst::Instance().SceneEffect);
    // Without an instance no routine starts, and onArrival is not called.
    if (torpedo) torpedo->StartRoutine(torpedo->Run(screenPoint, std::move(onArrival)));
}

void YuLeiCTL::OnCreate() {
    WorldEffects::Instance().OnWorldReset.Add(this, [this] { GetNode().DestroyNow(); });
}

Routine YuLeiCTL::Run(Vec3 screenPoint, Callback<> onArrival) {
    const Camera& camera = *SceneConst::Instance().GameCamera;
    // Both ends take the depth at which the template stands, so the drop stays at one depth before
    // the camera.
    const float depth = camera.WorldToScreen(GetNode().WorldPosition()).z;
    const Vec3 from = camera.ScreenToWorld({screenPoint.x, Screen::Instance().Size().y + kPixelsAboveScreen, depth});
    const Vec3 to = camera.ScreenToWorld({screenPoint.x, screenPoint.y, depth});

    for (float flown = 0; flown < kFlightSeconds; flown += Time::Delta()) {
        GetNode().SetWorldPosition(Lerp(from, to, flown / kFlightSeconds));
        co_await NextFrame();
    }
    // The loop leaves before it draws the end: steps of 0.125 s draw the fractions 0, 0.42 and
    // 0.83, then 0.375 s is past the limit.
    GetNode().SetWorldPosition(to);

    const Handle<Animator> animator = GetComponent<Animator>();
    animator->Play(kExplosion);
    // Called before the wait, so the caller acts as the blast starts and not after its clip.
    onArrival();
    co_await Seconds(animator->ClipLength(kExplosion));
    GetNode().Destroy();
}

}  // namespace tidehall
