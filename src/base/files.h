// Whole-file reads and writes. Paths are plain texts, which keeps <filesystem> out of headers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tidehall {

enum class FileAccess { Everyone, OwnerOnly };

std::optional<std::string> ReadFile(const std::string& path);

// Makes missing folders, writes a temporary file and renames it, so that a reader never sees half a file.
[[nodiscard]] bool ReplaceFile(const std::string& path, std::string_view bytes,
                               FileAccess access = FileAccess::Everyone);

// Whether a name from outside, joined to a folder, names a file inside that folder.
bool StaysInsideFolder(std::string_view name);

}  // namespace tidehall
