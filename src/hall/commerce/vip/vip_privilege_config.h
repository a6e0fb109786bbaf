// The table of what each VIP level brings.
#pragma once

#include <string>
#include <vector>

#include "framework/config/config_manager.h"

namespace tidehall {

struct VIPCfg_item {
    int id_ = 0;
    int vip_grade = 0;
    // The cannon's picture.
    std::string battery;
    // Yuan to pay in all.
    int addmoney = 0;
    std::string message;

    void ToConfig(const ConfigTool& data);
    // The highest levels tell their price only to those who have paid much already, and then in smaller figures.
    bool IsTopLevel() const;
    bool HidesPrice(int64_t paidFen) const;
};

struct VIPPrivilegeConfig : ConfigTable<VIPCfg_item> {
    // Null for an id with no row.
    static std::shared_ptr<const VIPCfg_item> GetVipDataById(int id);
    // The rows with ids 1, 2, 3... up to the first gap.
    static std::vector<VIPCfg_item> Levels();
};

}  // namespace tidehall
