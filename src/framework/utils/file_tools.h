// Files below the data folder. A name that would lead out of it fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tidehall::FileTools {

// Whether there is a data folder.
bool HasFileAccess();

// Given no bytes, deletes the file. A failure is logged.
bool Save(std::string_view fileName, std::optional<std::string_view> bytes);
// Nothing for a file that is missing, or unreadable, which is logged.
std::optional<std::string> Load(std::string_view fileName);

}  // namespace tidehall::FileTools
