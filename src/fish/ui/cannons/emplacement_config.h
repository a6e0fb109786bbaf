// The cannon skins that are offered to the player, and how the own player stands to each.
#pragma once

#include <string>

#include "framework/config/config_manager.h"

namespace tidehall {

enum class SkinState { InUse, Owned, NotOwned };

struct EmplacementCfg_item {
    int type_ = 0;
    std::string img_, des_, title_;
    // The window in which it is obtained; "No" for the lucky draw.
    std::string jumpUI_;

    void ToConfig(const ConfigTool& data);
    SkinState State() const;
};

struct EmplacementConfig : ConfigTable<EmplacementCfg_item> {
    static std::vector<EmplacementCfg_item> GetAll();
    // Null when no row offers that skin.
    static std::shared_ptr<const EmplacementCfg_item> Get(int type);
};

}  // namespace tidehall
