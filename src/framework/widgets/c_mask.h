// A mask that, beside clipping all below it, tells marked renderers its rectangle in the world.
#pragma once

#include <vector>

#include "engine/ui/mask.h"

namespace tidehall {

class MaskMark;

class CMask : public Mask {
    COMPONENT(CMask)

public:
    void OnMarkIn(MaskMark& mark);
    void OnMarkOut(MaskMark& mark);

private:
    void OnLateUpdate() override { RefreshRect(); }
    void RefreshRect();

    std::vector<Handle<MaskMark>> m_marks;
    Rect m_rect;
};

// Keeps the values "_MinX", "_MinY", "_MaxX" and "_MaxY" of its node's renderer at the nearest CMask's rectangle.
class MaskMark : public Component {
    COMPONENT(MaskMark)

public:
    virtual void SetMaskValue(const Rect& rect);

private:
    void OnEnable() override;
    void OnDisable() override;

    Handle<CMask> m_mask;
};

}  // namespace tidehall
