/*
 * Makes a row of the fish table from each active fish model, in scene order.
 */
#include "fish/session/authoring/store_fish_config.h"

#include "engine/scene/component_type.h"
#include "fish/session/authoring/authoring_scene.h"
#include "fish/session/fish/fish_info.h"

namespace tidehall {

DEFINE_COMPONENT(StoreFishConfig, Component)

std::vector<FishData> StoreFishConfig::Do() const {
    std::vector<FishData> rows;
    for (const FishInfo* model : CollectActive<FishInfo>(GetNode())) {
        rows.push_back({model->FishKind, model->FishName, model->GetNode().Name(), model->GetPaths()});
    }
    // An empty table is returned without a message; ExportFishTables logs it.
    return rows;
}

}  // namespace tidehall
