#include "fish/session/tables/built_in_table.h"

#include "base/log.h"
#include "engine/assets/assets.h"

namespace tidehall {

namespace {

std::optional<std::string> ReadTable(std::string_view path) {
    return Assets::Instance().ReadText(std::string(path) + ".json");
}

TableParse::Parsed Parse(const std::optional<std::string>& text) {
    TableParse::Parsed parsed{.error = "there is no such table"};
    if (text) parsed.table = Json::Parse(*text, &parsed.error);
    return parsed;
}

Json Logged(std::string_view path, const TableParse::Parsed& parsed) {
    if (!parsed.table) Log::Error("{}: {}", path, parsed.error);
    return parsed.table;
}

}  // namespace

Json LoadBuiltInTable(std::string_view path) {
    return Logged(path, Parse(ReadTable(path)));
}

TableParse::TableParse(std::string_view path)
    : m_path(path), m_parsed(std::async(std::launch::async, [text = ReadTable(path)] { return Parse(text); })) {}

Json TableParse::Take() {
    return Logged(m_path, m_parsed.get());
}

void LogUnknownName(const Json& value) {
    Log::Error("a fish table holds the unknown name {}", value.Dump());
}

}  // namespace tidehall
