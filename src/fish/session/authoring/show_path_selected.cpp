/*
 * Draws the selected node's paths anew on each update, as the drawing lasts for one frame.
 */
#include "fish/session/authoring/show_path_selected.h"

#include "engine/scene/component_type.h"
#include "fish/session/authoring/draw_path_unit.h"

namespace tidehall {

DEFINE_COMPONENT(ShowPathSelected, Component, limitCount)

void ShowPathSelected::OnUpdate() {
    if (NowSelectedObj) DrawPath(*NowSelectedObj);
}

void ShowPathSelected::DrawPath(const Node& selected) const {
    std::vector<Handle<DrawPathUnit>> units = selected.GetComponentsInChildren<DrawPathUnit>();
    // The handle is null if there is nothing above either, hence the check in the loop.
    if (units.empty()) units.push_back(selected.GetComponentInParent<DrawPathUnit>());
    // The limit counts units, and one tide layout may draw many paths.
    for (int i = 0; i < std::min(static_cast<int>(units.size()), limitCount); ++i) {
        if (units[i]) units[i]->DrawPath();
    }
}

}  // namespace tidehall
