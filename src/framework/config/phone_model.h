// The table of phone models whose screens have a notch.
#pragma once

#include "framework/config/config_manager.h"

namespace tidehall {

struct PhoneModelItem {
    int id_ = 0;
    std::string Mode_;

    void ToConfig(const ConfigTool& data) {
        data.Safe2Value("id_", id_);
        data.Safe2Value("Mode_", Mode_);
    }
};

struct PhoneModel : ConfigTable<PhoneModelItem> {
    static std::shared_ptr<const PhoneModelItem> GetPhoneModelByID(int id) {
        return ConfigManager::Find<PhoneModel>(&PhoneModelItem::id_, id);
    }
};

}  // namespace tidehall
