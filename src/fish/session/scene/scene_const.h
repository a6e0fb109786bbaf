// The fish scene's nodes, cameras and settings, and the scales that map the logic screen onto the real one.
#pragma once

#include "engine/scene/component.h"
#include "fish/session/paths/steps.h"

namespace tidehall {

class Camera;
class FishSceneControl;

class SceneConst : public Component {
    COMPONENT(SceneConst)

public:
    static constexpr const char* kTemplate = "Games/Fish3D/FishScene";
    static constexpr float kDefaultFireCD = 0.3f;

    // Puts the fish scene into the scene on first use.
    static SceneConst& Instance();
    static Handle<SceneConst> Existing();

    // Strictly inside the screen.
    static bool InScreen(Vec3 worldPoint, const Camera& camera);
    // Reseeds the shared generator and draws from `min` to `max`, both included.
    static int RangeInt(int seed, int min, int max);
    // The mirroring of a seat position.
    static Vec3 GetGunParentScale(int pos);

    FishSceneControl& SceneControl() const;

    // The cells of the fish codex.
    int fishCount = 0;
    // World units to one unit of a fish model, which is a pixel of its picture.
    float FishScale = 1;
    bool ShowCollider = false;
    // Logic pixels a step.
    float BulletSpeed = 30;
    int bulletLimit = 25;
    float FireCD = kDefaultFireCD;

    Handle<Node> GameBack;
    // The origin of both layers is the screen's bottom left corner.
    Handle<Node> FishParent;
    Handle<Node> BulletParent;
    Handle<Node> SceneEffect;
    // The interface has its own: WindowMgr::UICamera.
    Handle<Camera> GameCamera;

    // These follow the screen's size: layer units to a logic pixel, and the screen in the bullet layer.
    float bullectScale = 1;
    Vec3 pathScale{1};
    Rect bulletRect;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void RefreshData();

    Vec2 m_curScreen{0};
};

}  // namespace tidehall
