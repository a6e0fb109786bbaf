// The version list of an archive set: one "name|version" line for each archive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tidehall {

struct ArchiveVersion {
    std::string name;
    std::string version;
    bool operator==(const ArchiveVersion&) const = default;
};

using VersionList = std::vector<ArchiveVersion>;

// Skips lines that are not two fields, and names that would lead out of the set's folder. Of a name that is listed
// twice the last version holds.
VersionList ParseVersionList(std::string_view text);
std::string FormatVersionList(const VersionList& list);
// Changes the version in place, or appends the name.
void SetVersion(VersionList& list, const ArchiveVersion& archive);

}  // namespace tidehall
