// Shows one step of the tutorial: a pointing hand and a speech bubble. It takes no touches.
#pragma once

#include <string_view>

#include "engine/scene/task.h"
#include "framework/windows/ui_base.h"

namespace tidehall {

class Text;

class UIGuide : public UIBase {
    COMPONENT(UIGuide)

public:
    enum class Hand { None, Up, Down };
    // The side of the bubble on which its speaker sits.
    enum class Side { Left, Right };

    // Positions are from the middle of the screen.
    struct Pose {
        UIType layer = UIType::BannerUI;
        Hand hand = Hand::None;
        Vec2 handPos{0};
        Side side = Side::Left;
        Vec2 tooltipPos{0};
    };

    UIType GetUIType() const override { return UIType::WarningUI; }

    // The middle of the target, as a Pose wants it.
    static Vec2 GetGuidePos(const Node& target);

    void CreateGuide(const Pose& pose, std::string_view message);
    // Moves the hand and the bubble of the step on screen, as when the window changes shape.
    void Place(const Pose& pose);
    // The step ends, with this call, when the window closes.
    void AddMonitor(UIBase& window, Callback<> onClose);
    // Hides the step, and watches no longer.
    void MonitorOver();

private:
    void OnDestroy() override;
    Routine PopIn();

    Handle<Node> m_guideUIRoot, m_hand, m_handPicture, m_tooltip;
    Handle<Text> m_tooltipText;

    // Owns what ends with the step.
    Owner m_step;
};

}  // namespace tidehall
