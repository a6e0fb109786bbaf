/*
 * Reads the VIP level table row by row and decides which prices are kept back.
 */
#include "hall/commerce/vip/vip_privilege_config.h"

#include "hall/commerce/common/table_row.h"
#include "hall/commerce/common/yuan.h"

namespace tidehall {
namespace {

constexpr int kFirstSecretId = 7;
// In fen, because HidesPrice gets the paid sum in fen, although addmoney is in yuan.
constexpr int64_t kPaidToSeeSecrets = 5000 * kFenPerYuan;

}  // namespace

void VIPCfg_item::ToConfig(const ConfigTool& data) {
    data.Safe2Value("id_", id_);
    data.Safe2Value("vip_grade", vip_grade);
    data.Safe2Value("battery", battery);
    data.Safe2Value("addmoney", addmoney);
    data.Safe2Value("message", message);
}

bool VIPCfg_item::IsTopLevel() const {
    return id_ >= kFirstSecretId;
}

bool VIPCfg_item::HidesPrice(int64_t paidFen) const {
    // Someone who has paid 4999 yuan sees no price from id 7 on; at 5000 it appears. Ids up to 6
    // always show theirs.
    return IsTopLevel() && paidFen < kPaidToSeeSecrets;
}

std::shared_ptr<const VIPCfg_item> VIPPrivilegeConfig::GetVipDataById(int id) {
    return FindTableRow<VIPPrivilegeConfig>("VIPPrivilegeConfig", &VIPCfg_item::id_, id);
}

std::vector<VIPCfg_item> VIPPrivilegeConfig::Levels() {
    std::vector<VIPCfg_item> levels;
    // The first id without a row gives null and ends the loop, so ids must start at 1 and leave no
    // gap.
    for (int id = 1; const auto row = GetVipDataById(id); ++id) levels.push_back(*row);
    return levels;
}

}  // namespace tidehall
