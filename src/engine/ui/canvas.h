// The root of the UI. It sizes and scales its node to cover its camera's view, in units of a 1366 x 768 reference.
#pragma once

#include "engine/render/drawable.h"

namespace tidehall {

class Canvas : public Drawable {
    COMPONENT(Canvas)

public:
    static constexpr Vec2 kReferenceSize{1366, 768};

    // 0 keeps the reference width and 1 its height. Until it is set, whichever shows the whole reference is kept.
    void SetMatch(float match);
    // Pixels to one canvas unit.
    float ScaleFactor() const;

    bool IsGroup() const override { return true; }

private:
    void OnCreate() override;
    void OnStart() override { Fit(); }
    void Fit();

    // Negative until set.
    float m_match = -1;
};

// Between screen pixels and a node's own coordinates, through the camera that draws it.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node& node, Vec2 localPoint = Vec2(0));
// The upright bounds of the node's box.
Rect ScreenRect(const Node& node);

}  // namespace tidehall
