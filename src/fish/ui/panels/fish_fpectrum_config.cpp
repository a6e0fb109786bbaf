/*
 * Reads one codex row from its table data and finds rows by one of two numbers, both lookups
 * sharing FindTableRow and differing in the field compared.
 */
#include "fish/ui/panels/fish_fpectrum_config.h"

#include "framework/windows/ui_resouce_path.h"
#include "hall/commerce/common/table_row.h"

namespace tidehall {
namespace {

// The codex shares its log line with the shop's tables.
constexpr std::string_view kLoggedName = "ShopConfig";

}  // namespace

// The strings are the table's column names and carry the leading underscore; a column renamed in
// the data has to be renamed here too.
void FishFpectrumItem::ToConfig(const ConfigTool& data) {
    data.Safe2Value("_Id", _Id);
    data.Safe2Value("_type", _type);
    data.Safe2Value("_taskType", _taskType);
    data.Safe2Value("_Name", _Name);
    data.Safe2Value("_Rate", _Rate);
    data.Safe2Value("_modelName", _modelName);
}

std::string FishFpectrumItem::PicturePath() const {
    return UIResoucePath::FishFpectrum + _modelName;
}

std::shared_ptr<const FishFpectrumItem> FishFpectrumConfig::FishFpectrumDataById(int id) {
    return FindTableRow<FishFpectrumConfig>(kLoggedName, &FishFpectrumItem::_Id, id);
}

std::shared_ptr<const FishFpectrumItem> FishFpectrumConfig::FishFpectrumDataByType(int taskType) {
    return FindTableRow<FishFpectrumConfig>(kLoggedName, &FishFpectrumItem::_taskType, taskType);
}

}  // namespace tidehall
