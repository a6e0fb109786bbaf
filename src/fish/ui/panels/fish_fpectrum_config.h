// The rows of the fish codex.
#pragma once

#include <string>

#include "framework/config/config_manager.h"

namespace tidehall {

struct FishFpectrumItem {
    // From 1, without a gap.
    int _Id = 0;
    // The frame: 1 purple, 2 gold, 3 blue.
    int _type = 0;
    // The number by which tasks name the fish.
    int _taskType = 0;
    std::string _Name, _Rate, _modelName;

    void ToConfig(const ConfigTool& data);
    std::string PicturePath() const;
};

struct FishFpectrumConfig : ConfigTable<FishFpectrumItem> {
    // Null when there is no such row.
    static std::shared_ptr<const FishFpectrumItem> FishFpectrumDataById(int id);
    static std::shared_ptr<const FishFpectrumItem> FishFpectrumDataByType(int taskType);
};

}  // namespace tidehall
