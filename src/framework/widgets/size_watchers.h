// Components that react when their node changes its size.
#pragma once

#include "engine/ui/layout.h"

namespace tidehall {

// On a scroll view's content: the view can be dragged only along the axes on which the content is the larger.
class SizeToDragMode : public Component {
    COMPONENT(SizeToDragMode)

private:
    void OnLateUpdate() override;
};

// Fits its node to its content, and tells of each new size.
class RectCallBack : public FitContent {
    COMPONENT(RectCallBack)

public:
    Callback<> callBack;

private:
    void OnStart() override { m_size = GetNode().Size(); }
    void OnLateUpdate() override;

    Vec2 m_size{0};
};

}  // namespace tidehall
