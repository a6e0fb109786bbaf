/*
 * Holds the one fish scene and fits its layers to the screen. The first call of Instance puts the
 * template into the scene, and OnCreate registers the new component in Current, where later calls
 * find it. Each update compares the screen's size with the last one seen and recomputes the
 * positions and scales when it differs.
 */
#include "fish/session/scene/scene_const.h"

#include "base/checked.h"
#include "base/random.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "fish/session/scene/fish_scene_control.h"
#include "fish/session/tables/const_config.h"
#include "framework/core/x_debug.h"

namespace tidehall {
namespace {

struct Current : Singletion<Current> {
    Handle<SceneConst> constants;
};

// Keeps the node's depth.
void MoveToScreenPoint(Node& node, const Camera& camera, Vec2 point) {
    // The depth is the z of the node's own screen point, fed back into the conversion.
    node.SetWorldPosition(camera.ScreenToWorld({point, camera.WorldToScreen(node.WorldPosition()).z}));
}

}  // namespace

DEFINE_COMPONENT(SceneConst, Component, fishCount, FishScale, ShowCollider, BulletSpeed, bulletLimit, GameBack,
                 FishParent, BulletParent, SceneEffect, GameCamera)

SceneConst& SceneConst::Instance() {
    const Handle<SceneConst>& constants = Current::Instance().constants;
    // The result is not needed: OnCreate fills the handle that `constants` refers to, and the
    // return below relies on that.
    if (!constants) Instantiate(kTemplate, Scene::Instance().Root());
    return *constants;
}

Handle<SceneConst> SceneConst::Existing() {
    // Asks for the holder without making it, so this call never loads the scene.
    return Current::Existing() ? Current::Existing()->constants : nullptr;
}

bool SceneConst::InScreen(Vec3 worldPoint, const Camera& camera) {
    const Vec3 point = camera.WorldToScreen(worldPoint);
    const Vec2 screen = Screen::Instance().Size();
    return point.x > 0 && point.x < screen.x && point.y > 0 && point.y < screen.y;
}

int SceneConst::RangeInt(int seed, int min, int max) {
    Random::Shared().Seed(seed);
    // The + 1 lets `max` itself be drawn: 1 to 5 becomes Range(1, 6). The same seed gives the same
    // number.
    return Random::Shared().Range(min, max + 1);
}

Vec3 SceneConst::GetGunParentScale(int pos) {
    constexpr Vec3 kScales[] = {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}};
    // A position outside 0 to 3 counts as 0, which is not mirrored.
    return kScales[HasIndex(kScales, pos) ? pos : 0];
}

FishSceneControl& SceneConst::SceneControl() const {
    return *GameBack->GetComponent<FishSceneControl>();
}

void SceneConst::OnCreate() {
    XDebug::SetOpen(false);
    Current::Instance().constants = this;
    FireCD = ConstConfig::String2Float("FireCD", kDefaultFireCD);
    RefreshData();
}

void SceneConst::OnUpdate() {
    if (m_curScreen != Screen::Instance().Size()) RefreshData();
}

void SceneConst::RefreshData() {
    m_curScreen = Screen::Instance().Size();
    const Vec2 view = GameCamera->ViewSize();
    const Vec2 perLogicPixel = view / kLogicSize;

    MoveToScreenPoint(*FishParent, *GameCamera, Vec2(0));
    // Depth has no logic size of its own and takes the horizontal scale.
    pathScale = {perLogicPixel, perLogicPixel.x};

    MoveToScreenPoint(*BulletParent, *GameCamera, Vec2(0));
    bulletRect = {Vec2(0), view};
    bullectScale = perLogicPixel.x;

    MoveToScreenPoint(*GameBack, *GameCamera, m_curScreen / 2.f);
    // Stretches the node's unit square over the whole view, so a child's offset of 1 in x is one
    // screen width.
    GameBack->SetLocalScale({view, 1});
}

}  // namespace tidehall
