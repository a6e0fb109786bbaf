// A component that draws, or that changes how its subtree is drawn.
//
// A camera draws its world by sorting order, and within one order from far to near. A node with a group on it (a
// canvas, a mask, a fade group) takes one place in that order, and all below it is drawn in tree order.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class DrawList;

class Drawable : public Component {
    COMPONENT(Drawable)

public:
    Drawable* AsDrawable() final { return this; }

    // Frames may go undrawn, or be drawn twice, so neither call may change the scene or move anything on.
    virtual void Draw(DrawList&) {}

    virtual bool IsGroup() const { return false; }
    // For groups: clip, mask or fade the list. It holds for everything on this node and below, and no further.
    virtual void Enclose(DrawList&) {}

    int SortingOrder() const { return m_sortingOrder; }

private:
    int m_sortingOrder = 0;
};

}  // namespace tidehall
