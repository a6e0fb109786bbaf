// The bubbles in which tooltips show. The scene holds one set, above all windows.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/tooltips/bubble_place.h"

namespace tidehall {

class UITooltipWindowManager : public Component {
    COMPONENT(UITooltipWindowManager)

public:
    // The one that was created last.
    static Handle<UITooltipWindowManager> Instance();

    // Fades a bubble in beside the control. It goes by itself after three seconds, or with the control.
    void Show(const Node& control, std::string_view text);
    void Hide();

private:
    void OnCreate() override;
    void OnUpdate() override;
    BubblePlace SetWindowPos(const Node& control) const;
    void SetWindowType(BubblePlace::Kind kind);

    // Each has its text as its first child.
    Handle<Node> windowRight;
    Handle<Node> windowdown;

    Handle<Node> m_bubble;
    Handle<const Node> m_control;
    Task m_fade;
    double m_endTime = 0;
    bool m_isShow = false;
};

}  // namespace tidehall
