/*
 * Loads the skin rows and works out on each call how the own player stands to a skin, so no stored
 * state goes stale when a cannon is switched.
 */
#include "fish/ui/cannons/emplacement_config.h"

#include "fish/session/room/fish_game_mgr.h"
#include "hall/commerce/common/table_row.h"

namespace tidehall {

void EmplacementCfg_item::ToConfig(const ConfigTool& data) {
    data.Safe2Value("type_", type_);
    data.Safe2Value("img_", img_);
    data.Safe2Value("des_", des_);
    data.Safe2Value("jumpUI_", jumpUI_);
    data.Safe2Value("title_", title_);
}

SkinState EmplacementCfg_item::State() const {
    const FishPlayer* me = FishGameMgr::Instance()->My();
    // Use is tested before ownership, so a skin in use is not reported as merely owned; without a
    // player the answer is NotOwned.
    if (me && me->UseCannon() == type_) return SkinState::InUse;
    return me && me->HaveCannon(type_) ? SkinState::Owned : SkinState::NotOwned;
}

std::vector<EmplacementCfg_item> EmplacementConfig::GetAll() {
    // Returned as copies, which a caller may filter without touching the table.
    const auto rows = ConfigManager::Rows<EmplacementConfig>();
    return {rows.begin(), rows.end()};
}

std::shared_ptr<const EmplacementCfg_item> EmplacementConfig::Get(int type) {
    return FindTableRow<EmplacementConfig>("EmplacementConfig", &EmplacementCfg_item::type_, type);
}

}  // namespace tidehall
