/*
 * Loads a JSON table from the assets, in one call or as a read followed by a parse.
 */
#include "fish/session/tables/built_in_table.h"

#include "base/log.h"
#include "engine/assets/assets.h"

namespace tidehall {

Json LoadBuiltInTable(std::string_view path) {
    return ParseBuiltInTable(path, ReadBuiltInTable(path));
}

std::optional<std::string> ReadBuiltInTable(std::string_view path) {
    return Assets::Instance().ReadText(std::string(path) + ".json");
}

Json ParseBuiltInTable(std::string_view path, const std::optional<std::string>& text) {
    // Stands if the resource was not found; otherwise the parser gets the chance to replace it
    // with its own message.
    std::string error = "there is no such table";
    const Json table = text ? Json::Parse(*text, &error) : Json();
    if (!table) Log::Error("{}: {}", path, error);
    return table;
}

void LogUnknownName(const Json& value) {
    Log::Error("a fish table holds the unknown name {}", value.Dump());
}

}  // namespace tidehall
