// Looks a row up in one of the commerce tables, none of which makes sense without rows.
#pragma once

#include <string_view>

#include "base/log.h"
#include "framework/config/config_manager.h"

namespace tidehall {

// Null when no row has that key. A table with no rows at all is broken content, and is logged under `name`.
template <class Table>
std::shared_ptr<const typename Table::Row> FindTableRow(std::string_view name, auto member, auto key) {
    if (ConfigManager::Rows<Table>().empty()) {
        Log::Error("{} no items", name);
        return nullptr;
    }
    return ConfigManager::Find<Table>(member, key);
}

}  // namespace tidehall
