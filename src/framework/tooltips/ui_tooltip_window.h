// Gives its node a tooltip, shown on a click or for as long as the node is pressed. It may share a button's node.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace tidehall {

class UITooltipWindow : public Component, public PressHandler {
    COMPONENT(UITooltipWindow)

public:
    enum class EToolTipType { downUp, Click };

    bool TakesTouches() const override { return isShowIng; }
    void OnPointerDown(const PointerEvent&) override { ShowOn(EToolTipType::downUp); }
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override { ShowOn(EToolTipType::Click); }

    EToolTipType toolTipType = EToolTipType::Click;
    // The words in the bubble.
    std::string img;
    // Whether there is a tooltip at present.
    bool isShowIng = true;

private:
    void ShowOn(EToolTipType gesture);
};

}  // namespace tidehall
