// The spawn record of one fish.
#pragma once

#include <optional>
#include <string>

#include "fish/session/paths/path_factor.h"
#include "net/protocol/records/fish_types.h"

namespace tidehall {

struct FishStruct {
    int id = 0;
    // The score multiple.
    int lv = 0;
    FishType type{};
    int pathId = 0;
    std::string modelName;
    // The steps that the fish has already lived.
    int curframe = 0;
    // The fish's place in a cluster.
    std::optional<PathFactor> pathFactor;
    // A snake's blood.
    int hp = 0;
    int totalHp = 0;

    // Whether the world should queue it: the fish has a model and has not yet left its path.
    bool CanSpawn() const;
};

// Fills a record from the fish table. Unless `defPath`, a kind with paths of its own takes one of those.
FishStruct Data2FishStruct(int fishId, FishType type, int pathId, int lv, int fishFrame, bool defPath);

}  // namespace tidehall
