// The table of the exchange's prizes (ids 1 to 7) and of the guild's gifts (10000 + the gift's type).
#pragma once

#include <string>

#include "framework/config/config_manager.h"

namespace tidehall {

struct TicketMallDataItem {
    int id_ = 0;
    // A prize's picture; a guild gift's name.
    std::string image_name;
    // The label.
    std::string image_name1;

    void ToConfig(const ConfigTool& data);
    std::string PicturePath() const;
};

struct TicketMallData : ConfigTable<TicketMallDataItem> {
    // Null for an id with no row.
    static std::shared_ptr<const TicketMallDataItem> GetQuestDataById(int id);
};

}  // namespace tidehall
