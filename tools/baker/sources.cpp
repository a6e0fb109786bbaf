/*
 * Finds and reads the baker's source files, and checks the numbers and logical paths written in
 * them. Bad input ends in a refusal or a fault that quotes the offending text or names the file,
 * so callers get only usable values.
 */
#include "baker/sources.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <pugixml.hpp>

#include "baker/fault.h"
#include "base/files.h"
#include "base/text.h"

namespace tidehall::baker {

std::vector<std::string> FilesBelow(const std::string& folder, std::string_view ending) {
    std::vector<std::string> files;
    // With an error code, a missing folder gives an empty list instead of an exception.
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(ending) && !name.starts_with('.') && !name.ends_with('~')) {
            files.push_back(entry.path().native().substr(folder.size()));
        }
    }
    // Directory order is unspecified, and sorting makes it the same everywhere.
    std::ranges::sort(files);
    return files;
}

std::string ReadSource(const std::string& file) {
    auto text = ReadFile(file);
    if (!text) Refuse("cannot read {}", file);
    return std::move(*text);
}

void ParseXml(pugi::xml_document& document, const std::string& text, const std::string& file) {
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result) return;
    const auto line = std::ranges::count(std::string_view(text).substr(0, result.offset), '\n') + 1;
    throw PlacedFault(fmt::format("{}:{}", file, line), result.description());
}

float ReadNumber(std::string_view text) {
    const auto number = ParseNumber<float>(text.starts_with('+') ? text.substr(1) : text);
    if (!number || !std::isfinite(*number)) Refuse("\"{}\" is no number", text);
    return *number;
}

std::string LogicalPath(std::string_view folder, std::string_view name) {
    const std::string path = name.starts_with('/') ? std::string(name.substr(1)) : fmt::format("{}{}", folder, name);
    // Checked after joining, so the folder's part is judged as well.
    if (!StaysInsideFolder(path) || path.find_first_of("{}\t\n") != std::string::npos) {
        Refuse("\"{}\" is no logical path", path);
    }
    return path;
}

}  // namespace tidehall::baker
