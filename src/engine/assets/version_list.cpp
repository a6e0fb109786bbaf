/*
 * Converts version lists from and to text and updates them by name. Parsing passes each accepted
 * line through SetVersion, so a parsed list holds a name once, at the place where it first
 * appeared.
 */
#include "engine/assets/version_list.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

namespace tidehall {

VersionList ParseVersionList(std::string_view text) {
    VersionList list;
    for (std::string_view line : Split(text, '\n')) {
        const auto fields = Split(line, '|');
        if (fields.size() != 2) continue;
        if (StaysInsideFolder(fields[0])) {
            // The lines "a|1", "b|2", "a|3" give a with version 3, followed by b with version 2.
            SetVersion(list, {std::string(fields[0]), std::string(fields[1])});
        } else {
            Log::Warning("version list: \"{}\" lies outside the archive folder", fields[0]);
        }
    }
    return list;
}

std::string FormatVersionList(const VersionList& list) {
    std::string text;
    for (const auto& [name, version] : list) text += fmt::format("{}|{}\n", name, version);
    return text;
}

// The name is looked up by a linear search, and the order of the other entries does not change.
void SetVersion(VersionList& list, const ArchiveVersion& archive) {
    const auto known = std::ranges::find(list, archive.name, &ArchiveVersion::name);
    if (known == list.end()) {
        list.push_back(archive);
    } else {
        *known = archive;
    }
}

}  // namespace tidehall
