/*
 * Reads the rows that map a type of goods to an image name, builds the image's path and looks rows
 * up by type.
 */
#include "hall/commerce/award/item_config.h"

#include "framework/windows/ui_resouce_path.h"
#include "hall/commerce/common/table_row.h"

namespace tidehall {

void Cfg_Item::ToConfig(const ConfigTool& data) {
    data.Safe2Value("type", type);
    data.Safe2Value("imageName", imageName);
}

std::string Cfg_Item::IconPath() const {
    return UIResoucePath::UpgradeImageUI + imageName;
}

std::shared_ptr<const Cfg_Item> ItemConfig::GetAwardDataBytype(GoodsType type) {
    // A table without rows also gives null, but FindTableRow logs that case under this name.
    return FindTableRow<ItemConfig>("AwardDataIiem", &Cfg_Item::type, type);
}

}  // namespace tidehall
