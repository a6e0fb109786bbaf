// An orthographic view along its node's +z. Screen points are pixels from the bottom left, and their z is the distance
// in front of the camera. Nothing is cut off by depth.
//
// A camera draws the subtree of its node's PARENT, so it can move or shake while its world stands still. It leaves out
// subtrees that have a camera of their own. Whatever has no camera is drawn by the main one.
//
//   <Node name="Sea"> <Camera order="0" main="true"/> ...fish... </Node>
//   <Node name="UIRoot"> <Camera order="10"/> <Canvas/> </Node>
#pragma once

#include <memory>
#include <span>

#include "engine/scene/component.h"

namespace tidehall {

class Texture;

class Camera : public Component {
    COMPONENT(Camera)

public:
    // The working camera marked `main` with the lowest order; failing that, the lowest that draws to the screen.
    static Handle<Camera> Main();
    // The camera that draws the node.
    static Handle<Camera> For(const Node& node);
    // All that have been created, working or not, the lowest order first.
    static std::span<Camera* const> All();

    // Half the height of the view, in world units.
    float HalfHeight() const { return m_halfHeight; }
    // Cameras of higher order draw on top.
    int Order() const { return m_order; }
    // The first camera to draw clears the picture to its colour.
    Color ClearColor() const { return m_clearColor; }
    // With a target the camera draws into it every frame, and not to the screen.
    const std::shared_ptr<Texture>& Target() const { return m_target; }
    void SetTarget(std::shared_ptr<Texture> target) { m_target = std::move(target); }

    // Of the target or the screen.
    Vec2 PixelSize() const;
    float PixelsPerUnit() const { return PixelSize().y / (2 * m_halfHeight); }
    Vec2 ViewSize() const { return PixelSize() / PixelsPerUnit(); }

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Mat4 WorldToScreenMatrix() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    float m_halfHeight = 10;
    int m_order = 0;
    bool m_main = false;
    Color m_clearColor{0, 0, 0, 1};
    std::shared_ptr<Texture> m_target;
};

}  // namespace tidehall
