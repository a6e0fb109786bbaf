// The table that gives each type of goods its icon.
#pragma once

#include <string>

#include "app/account/goods.h"
#include "framework/config/config_manager.h"

namespace tidehall {

struct Cfg_Item {
    GoodsType type = GoodsType::None;
    std::string imageName;

    void ToConfig(const ConfigTool& data);
    std::string IconPath() const;
};

struct ItemConfig : ConfigTable<Cfg_Item> {
    // Null for a type with no row.
    static std::shared_ptr<const Cfg_Item> GetAwardDataBytype(GoodsType type);
};

}  // namespace tidehall
