/*
 * Builds a fish's spawn record from the fish table and tests it against the path table.
 */
#include "fish/session/fish/fish_struct.h"

#include "fish/session/paths/path_group.h"
#include "fish/session/tables/fish_config.h"

namespace tidehall {

bool FishStruct::CanSpawn() const {
    const int total = PathGroup::Instance().GetPathTotalFrames(pathId);
    // Steps count from 0: on a path of 100 frames a fish at 99 may still spawn, one at 100 may
    // not.
    return !modelName.empty() && total > 0 && curframe < total;
}

FishStruct Data2FishStruct(int fishId, FishType type, int pathId, int lv, int fishFrame, bool defPath) {
    FishStruct fish{.id = fishId, .lv = lv, .type = type, .pathId = pathId, .curframe = fishFrame};
    // Without a row modelName stays empty, and CanSpawn then refuses the record.
    if (const FishData* row = FishConfig::Instance().Get(type, fishId, true)) {
        fish.modelName = row->FishModel;
        if (!defPath && !row->paths.empty()) fish.pathId = row->RandomPath(fishId);
    }
    return fish;
}

}  // namespace tidehall
