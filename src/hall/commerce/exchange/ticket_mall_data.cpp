/*
 * Reads a row of the prize table from its config, builds the path of its picture and finds a row
 * by id.
 */
#include "hall/commerce/exchange/ticket_mall_data.h"

#include "framework/windows/ui_resouce_path.h"
#include "hall/commerce/common/table_row.h"

namespace tidehall {

void TicketMallDataItem::ToConfig(const ConfigTool& data) {
    data.Safe2Value("id_", id_);
    data.Safe2Value("image_name", image_name);
    data.Safe2Value("image_name1", image_name1);
}

std::string TicketMallDataItem::PicturePath() const {
    // The two parts are joined as they stand, so any separator has to be in one of them.
    return UIResoucePath::TicketUI + image_name;
}

std::shared_ptr<const TicketMallDataItem> TicketMallData::GetQuestDataById(int id) {
    return FindTableRow<TicketMallData>("TicketMallData", &TicketMallDataItem::id_, id);
}

}  // namespace tidehall
