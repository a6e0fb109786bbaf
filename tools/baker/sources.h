// Reading the content folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace tidehall::baker {

// The files below a folder (which ends with "/"), relative to it and sorted. Hidden files and backups are left out.
std::vector<std::string> FilesBelow(const std::string& folder, std::string_view ending = {});

// These refuse what they cannot read.
std::string ReadSource(const std::string& file);
void ParseXml(pugi::xml_document& document, const std::string& text, const std::string& file);
float ReadNumber(std::string_view text);

// A name that begins "/" is a whole logical path; any other lies in the folder.
std::string LogicalPath(std::string_view folder, std::string_view name);

}  // namespace tidehall::baker
