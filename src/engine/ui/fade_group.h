// Fades all on and below its node together, and can take it out of the reach of touches.
#pragma once

#include "engine/render/drawable.h"

namespace tidehall {

class FadeGroup : public Drawable {
    COMPONENT(FadeGroup)

public:
    // The node's group, added if it has none.
    static Handle<FadeGroup> On(Node& node);

    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    // While false, touches pass through the whole subtree.
    bool IsTouchable() const { return m_touchable; }
    void SetTouchable(bool touchable) { m_touchable = touchable; }

    bool IsGroup() const override { return true; }
    void Enclose(DrawList& list) override;

private:
    float m_alpha = 1;
    bool m_touchable = true;
};

}  // namespace tidehall
