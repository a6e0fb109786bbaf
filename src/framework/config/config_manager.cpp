/*
 * Reads a JSON table from disk, converts it through the caller's function and keeps it by name.
 * Table answers from the cache first and calls DownConfig only for a name it does not hold.
 */
#include "framework/config/config_manager.h"

#include "base/log.h"
#include "engine/assets/assets.h"
#include "framework/core/x_debug.h"

namespace tidehall {
namespace {

std::shared_ptr<const void> DownConfig(const std::string& name, auto convert) {
    const std::string path = fmt::format("Assets/GameConfig/{}.json", name);
    const std::optional<std::string> text = Assets::Instance().ReadText(path);
    if (!text) {
        XDebug::LogError("Config path no exists:{}", path);
        return nullptr;
    }
    std::string fault;
    if (const Json json = Json::Parse(*text, &fault)) {
        // The converter reports through `fault`, so a table that comes back is good only if that
        // text is still empty.
        std::shared_ptr<const void> table = convert(ConfigTool(json, fault));
        if (fault.empty()) return table;
    }
    Log::Error("{}convert fail! {}", name, fault);
    return nullptr;
}

}  // namespace

std::shared_ptr<const void> ConfigManager::Table(const std::string& name, std::type_index type, Convert convert) {
    if (const auto found = m_tables.find(name); found != m_tables.end()) {
        // The caller casts the untyped pointer to its own type, so the types must match exactly.
        if (found->second.type == type) return found->second.table;
        Log::Error("The table {} is already loaded as another type", name);
        return nullptr;
    }
    std::shared_ptr<const void> table = DownConfig(name, convert);
    // Failures are not stored, which is why a later call reads the file again.
    if (table) m_tables.emplace(name, Entry{type, table});
    return table;
}

}  // namespace tidehall
