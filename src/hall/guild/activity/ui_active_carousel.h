// A strip of the adverts that the archives hold. It turns by itself, on a swipe, and when one of its dots is tapped.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace tidehall {

// The step that a finger asks for by having moved this many pixels: 1, -1, or 0 when it went up or down.
// Nothing while it is too early to tell.
std::optional<int> SwipeStep(Vec2 moved);

class UIActiveCarousel : public Component {
    COMPONENT(UIActiveCarousel)

public:
    int CurIndex() const { return m_curIndex; }

private:
    void OnStart() override;
    void OnUpdate() override;

    void AddAdvert(const std::string& path);
    void GetInputDirection();
    void OnClickRightBtn();
    void OnClickLiftBtn();
    // Ignores an index with no picture.
    void OnClickPointBtn(int index);
    void PointControl(int index);

    Handle<Node> m_content;
    Handle<Node> m_PoinrParent;
    // The pattern of a dot, and the marker that sits on the current one.
    Handle<Node> m_pointImage;
    Handle<Node> m_yellowPoint;

    std::vector<Handle<Node>> m_points;
    float m_imageWidth = 0;
    int m_curIndex = 0;
    double m_nextTurn = 0;
    // The present press has not turned anything yet.
    bool m_activeInput = false;
};

}  // namespace tidehall
