// The backdrop that stays open under the hall and the room lists.
#pragma once

#include "framework/windows/ui_base.h"

namespace tidehall {

class UISceneBack : public UIBase {
    COMPONENT(UISceneBack)

public:
    // Shows or hides all that moves in the backdrop, if it is open.
    static void SetActiveEffect(bool active);

    UIType GetUIType() const override { return UIType::SceneUI; }

private:
    Handle<Node> sceneEffect;
};

}  // namespace tidehall
