/*
 * Looks the backdrop up by its window name on each call, so callers need not hold a handle.
 */
#include "app/hall/ui_scene_back.h"

#include "engine/scene/component_type.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(UISceneBack, UIBase, sceneEffect)

void UISceneBack::SetActiveEffect(bool active) {
    if (const auto backdrop = WindowMgr::GetUIByName<UISceneBack>("UISceneBack"))
        backdrop->sceneEffect->SetActive(active);
}

}  // namespace tidehall
